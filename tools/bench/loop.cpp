/*
 * Measures the desktop host's real loop instead of driving frames by hand. Both measurements start
 * a game on a new save, skip the introductions and work in the callback that the loop calls for
 * each frame. Pacing records the time between frames and the physics steps in each, while the
 * minimised run hides the window and lets a second thread read the processor use as the main
 * thread stays in the loop.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "bench/measurements.h"
#include "bench/stopwatch.h"
#include "host/desktop/desktop_host.h"
#include "state/singleton.h"

namespace zorbel::bench {
namespace {

constexpr float kSecondsOfPlay = 5;
constexpr std::chrono::seconds kTimeMinimised{3};
/// As a share of one processor.
constexpr double kGoalMinimised = 0.01;

struct StepCounter final : Script {
    void onFixedStep() override { ++steps; }
    int steps = 0;
};

}  // namespace

void measurePacing(benchmark::State& state, const Setup& setup, int framesPerSecond) {
    DesktopHost host{setup.options.host};
    Game running{withNewSave(host.platform()), setup.options.settings, setup.options.seed};
    skipIntroductions();
    game().graphicsQuality = framesPerSecond == 30 ? 1 : 2;
    game().applyFrameRate();
    const GameTime& time = running.world().time;

    // The end is a point on the game's real clock and not a length, which is why the second call
    // adds the first two seconds.
    const auto playUntil = [&](float end, const std::function<void(float)>& afterFrame) {
        host.run([&](float seconds) {
            running.frame(seconds, true);
            afterFrame(seconds);
            return time.realNow() < end;
        });
    };
    playUntil(2, [](float) {});

    auto& counter = running.world().addNode("stepCounter").add<StepCounter>();
    std::vector<double> intervals;
    int uneven = 0;
    const Stopwatch watch;
    Stopwatch sinceFrame;
    playUntil(2 + kSecondsOfPlay, [&](float) {
        // A fresh stopwatch replaces the old one, whose reading is the time since the last frame.
        intervals.push_back(std::exchange(sinceFrame, {}).seconds());
        // An even frame has 1 step at 60 frames a second and 2 at 30.
        uneven += std::exchange(counter.steps, 0) != 60 / framesPerSecond;
    });

    const double mean = watch.seconds() / static_cast<double>(intervals.size());
    for (auto _ : state) state.SetIterationTime(mean);
    state.SetLabel(fmt::format(
        "{:.1f} a second, 99 % within {:.1f} ms; {} of {} off {} physics step(s); {:.0f} % of a processor",
        1 / mean, percentile(intervals, 0.99) * 1000, uneven, intervals.size(), 60 / framesPerSecond,
        100 * watch.processorSeconds() / watch.seconds()));
}

void measureMinimised(benchmark::State& state, const Setup& setup) {
    DesktopHost host{setup.options.host};
    Game running{withNewSave(host.platform()), setup.options.settings, setup.options.seed};
    skipIntroductions();

    double share = 0;
    std::jthread observer;
    host.run([&](float seconds) {
        running.frame(seconds, true);
        // Joinable means that the window is already hidden and the observer started, so this
        // happens once.
        if (!running.world().splashFinished() || observer.joinable()) return true;
        // Minimising takes a window manager. The loop treats a hidden window in the same way.
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        observer = std::jthread{[&] {
            std::this_thread::sleep_for(std::chrono::milliseconds{200});
            const Stopwatch watch;
            std::this_thread::sleep_for(kTimeMinimised);
            share = watch.processorSeconds() / watch.seconds();
            // The callback always returns true, so this event is what ends the loop.
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }};
        return true;
    });
    // The share is read only after the join, since the other thread writes it.
    observer.join();

    for (auto _ : state) state.SetIterationTime(share);
    state.SetLabel(fmt::format("each second: {:.2f} % of a processor (goal {} %: {})", share * 100,
                               kGoalMinimised * 100, verdict(share < kGoalMinimised)));
}

}  // namespace zorbel::bench
