// zorbel-bench: measures how fast and how small the game is, and sets each figure beside its goal. It takes
// Google Benchmark's options, such as --benchmark_filter, and after them level numbers, to play only those.

#include <fmt/core.h>

#include <algorithm>

#include "bench/measurements.h"
#include "bench/stage.h"
#include "harness/temp_folder.h"
#include "host/desktop/desktop_host.h"
#include "state/level_key.h"

// Last, since its macros take everyday names.
#include <X11/Xlib.h>

namespace zorbel::bench {
namespace {

/// Whether a window opens; if not, it says why.
bool hasDisplay(const Options& options) {
    try {
        const DesktopHost host{options.host};
        return true;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr,
                   "zorbel-bench: {}, so only the simulation is measured. Try it under xvfb-run -a.\n",
                   failure.what());
        return false;
    }
}

/// Tapes of the first mode's levels with these numbers; of all its levels if there are none.
std::vector<Tape> recordLevels(const Options& options, const std::vector<std::string>& numbers) {
    std::vector<Tape> tapes;
    for (int number = 1; findLevelEntry(levelKey(1, number)); ++number) {
        if (numbers.empty() || std::ranges::count(numbers, std::to_string(number)) > 0)
            tapes.push_back(record(options, number - 1));
    }
    if (tapes.size() < numbers.size()) throw std::runtime_error("it takes options, then level numbers");
    return tapes;
}

void measureAll(const Options& options, const std::vector<std::string>& levelNumbers) {
    const Setup setup{options, recordLevels(options, levelNumbers)};
    const auto add = [&](const char* name, int iterations, auto measure, auto... arguments) {
        benchmark::RegisterBenchmark(name, measure, std::cref(setup), arguments...)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };

    add("simulatedFrame", 5, measureSimulation);
    // An X server starts over, and refuses windows for a while, whenever its last client leaves.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> lastClient{XOpenDisplay(nullptr), XCloseDisplay};
    if (hasDisplay(options)) {
        add("firstPicture", 7, measureStart);
        add("peakMemory", 1, measureMemory, false);
        add("peakMemoryWithSound", 1, measureMemory, true);
        add("drawnFrame", 1, measureFrames);
        add("longestLoad", 1, measureLoads);
        add("longestFirstShowing", 1, measureHitches);
        add("loopOnHighGraphics", 1, measurePacing, 60);
        add("loopOnLowGraphics", 1, measurePacing, 30);
        add("minimised", 1, measureMinimised);
    }
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace zorbel::bench

int main(int argc, char** argv) {
    using namespace zorbel;
    benchmark::Initialize(&argc, argv);

    Options options;
    const TempFolder folder;
    options.host.dataDir = folder.path();
    options.host.windowSize = bench::kWindowSize;
    try {
        bench::measureAll(options, {argv + 1, argv + argc});
        return 0;
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "zorbel-bench: {}\n", failure.what());
        return 1;
    }
}
