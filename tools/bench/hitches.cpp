#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "bench/measurements.h"
#include "bench/stage.h"
#include "harness/harness.h"

namespace zorbel::bench {
namespace {

constexpr double kGoalLoad = 0.033;
/// A frame that takes longer misses the display's next refresh.
constexpr double kGoalLongestFrame = Harness::kFrame;
/// How long things are watched for after a load, a launch and the end of a level.
constexpr std::size_t kFramesWatched = 120;

struct Sample {
    std::string place;
    double seconds;
};
using Samples = std::vector<Sample>;

/// Takes the samples twice, and reports the longest by its better time: a hitch of the game's own comes back
/// in the same place, and one of the machine's does not.
void reportLongest(benchmark::State& state, const Setup& setup, Samples (*take)(const Setup&), double goal) {
    Samples samples = take(setup);
    const Samples again = take(setup);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i].seconds = std::min(samples[i].seconds, again.at(i).seconds);

    const Sample longest = std::ranges::max(samples, {}, &Sample::seconds);
    for (auto _ : state) state.SetIterationTime(longest.seconds);
    state.SetLabel(fmt::format("{}, the longest of {} (goal {:.3} ms: {})", longest.place, samples.size(),
                               goal * 1000, verdict(longest.seconds < goal)));
}

Samples loads(const Setup& setup) {
    Samples samples;
    Stage stage{setup.options};
    for (const Tape& tape : setup.tapes) {
        Replay replay = stage.start(tape);
        samples.push_back({"loading " + tape.level().key, stage.showLoad(replay)});
        replay.retry();
        samples.push_back({"retrying " + tape.level().key, stage.showLoad(replay)});
    }
    return samples;
}

/// Levels for which this is the same show much the same pictures.
int sceneryOf(const LevelConfig& level) {
    return level.levelHasBlackHole ? -1 : level.background;
}

Samples firstShowings(const Setup& setup) {
    Samples samples;
    Stage{setup.options}.tourMenu([&](std::string_view place, double seconds) {
        samples.push_back({std::string{place}, seconds});
    });

    std::set<int> seen;
    for (const Tape& tape : setup.tapes) {
        if (!seen.insert(sceneryOf(tape.level().config)).second) continue;
        Stage stage{setup.options};
        Replay replay = stage.start(tape);
        stage.showLoad(replay);
        for (const std::size_t from : {std::size_t{0}, tape.launch, tape.end}) {
            while (replay.position() + 1 < from) replay.frame(false);
            for (std::size_t i = 0; i < kFramesWatched && !replay.finished(); ++i)
                samples.push_back(
                    {fmt::format("frame {} of {}", replay.position(), tape.level().key), stage.show(replay)});
        }
    }
    return samples;
}

}  // namespace

void measureLoads(benchmark::State& state, const Setup& setup) {
    reportLongest(state, setup, loads, kGoalLoad);
}

void measureHitches(benchmark::State& state, const Setup& setup) {
    reportLongest(state, setup, firstShowings, kGoalLongestFrame);
}

}  // namespace zorbel::bench
