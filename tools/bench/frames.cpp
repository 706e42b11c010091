/*
 * Picks one tape by skimming them all, then shows it over and over at the display's pace and
 * judges its slowest frames. Costs stay in the order of the tapes, so the place of the highest
 * cost is also the place of its tape. Loads are shown but not sampled.
 */
#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "bench/measurements.h"
#include "bench/stage.h"
#include "bench/stopwatch.h"
#include "harness/harness.h"

namespace zorbel::bench {
namespace {

constexpr double kGoalFrame = 0.008;
constexpr std::size_t kLeastFramesTimed = 1800;

/// The level whose busier frames take the most processor time.
const Tape& heaviestToDraw(const Setup& setup, Stage& stage) {
    std::vector<double> costs;
    for (const Tape& tape : setup.tapes) {
        std::vector<double> samples;
        for (Replay replay = stage.start(tape); !replay.finished();) samples.push_back(stage.skim(replay));
        // The 80th percentile stands for a level's busy stretches, which a mean would dilute with
        // its quiet ones.
        costs.push_back(percentile(samples, 0.8));
    }
    return setup.tapes[std::ranges::max_element(costs) - costs.begin()];
}

}  // namespace

void measureFrames(benchmark::State& state, const Setup& setup) {
    Stage stage{setup.options};
    const Tape& tape = heaviestToDraw(setup, stage);

    std::vector<double> samples;
    const Stopwatch watch;
    // Tapes are played to their end, so there may be more samples: a tape of 700 frames runs three
    // times and gives 2100.
    while (samples.size() < kLeastFramesTimed) {
        Replay replay = stage.start(tape);
        stage.showLoad(replay);
        while (!replay.finished()) {
            samples.push_back(stage.show(replay));
            // Frames that follow a sleep are slower than frames back to back, and they are what players get.
            std::this_thread::sleep_for(std::chrono::duration<double>{Harness::kFrame - samples.back()});
        }
    }

    const double slow = percentile(samples, 0.99);
    for (auto _ : state) state.SetIterationTime(slow);
    state.SetLabel(fmt::format(
        "{}: 99 % of {} frames (goal {} ms: {}); median {:.1f} ms, {:.1f} ms on all cores together",
        tape.level().key, samples.size(), kGoalFrame * 1000, verdict(slow < kGoalFrame),
        percentile(samples, 0.5) * 1000,
        watch.processorSeconds() * 1000 / static_cast<double>(samples.size())));
}

}  // namespace zorbel::bench
