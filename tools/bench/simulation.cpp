/*
 * Simulates tapes on a headless host. Each tape is first played once on processor time, which
 * other programs disturb less, to pick the heaviest; that one is then timed on the wall clock,
 * once an iteration.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bench/measurements.h"
#include "bench/stopwatch.h"
#include "harness/harness.h"

namespace zorbel::bench {
namespace {

constexpr double kGoalTimesRealTime = 100;

/// The mean time of a frame while the Zorbel flies.
double secondsPerFrame(Replay& replay, double (Stopwatch::*clock)() const) {
    while (!replay.flying()) replay.frame(false);
    // Started only once the Zorbel flies, so that setting up and the frames before the launch stay
    // out of the mean.
    const Stopwatch watch;
    int frames = 0;
    for (; replay.flying(); ++frames) replay.frame(false);
    return (watch.*clock)() / frames;
}

}  // namespace

void measureSimulation(benchmark::State& state, const Setup& setup) {
    const auto play = [&](const Tape& tape, double (Stopwatch::*clock)() const) {
        HeadlessHost host{setup.options.host, false};
        Replay replay{host.platform(), setup.options, tape};
        return secondsPerFrame(replay, clock);
    };

    std::vector<double> costs;
    for (const Tape& tape : setup.tapes) costs.push_back(play(tape, &Stopwatch::processorSeconds));
    const Tape& heaviest = setup.tapes[std::ranges::max_element(costs) - costs.begin()];

    std::vector<double> samples;
    for (auto _ : state) state.SetIterationTime(samples.emplace_back(play(heaviest, &Stopwatch::seconds)));
    // A median frame that takes a hundredth of kFrame gives a pace of 100, which just meets the
    // goal.
    const double pace = Harness::kFrame / percentile(samples, 0.5);
    state.SetLabel(fmt::format("{}: {:.0f} x real time (goal {}: {})", heaviest.level().key, pace,
                               kGoalTimesRealTime, verdict(pace >= kGoalTimesRealTime)));
}

}  // namespace zorbel::bench
