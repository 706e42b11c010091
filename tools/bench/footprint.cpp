/*
 * Runs the bare window and the game as separate processes and compares them. Both print a line at
 * their first picture and their process status at the end, so footprintOf reads the start time and
 * the peak memory from one pipe. The start is a median over repeated pairs of runs, while memory
 * comes from single runs, and both are judged as ratios to the bare window.
 */
#include <fmt/core.h>

#include <cstdio>

#include "bench/measurements.h"
#include "bench/stopwatch.h"

namespace zorbel::bench {
namespace {

namespace fs = std::filesystem;

// As multiples of the bare window's figures.
constexpr double kGoalStart = 2;
constexpr double kGoalMemory = 1.25;

struct Footprint {
    double secondsToPicture = 0;
    double peakMegabytes = 0;
};

/// Runs a program that prints a line at its first picture, and its process status at the end.
Footprint footprintOf(const std::string& command) {
    // Started before popen, so that starting the shell and the process counts as well.
    const Stopwatch watch;
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);
    Footprint footprint;
    for (char line[256]; std::fgets(line, sizeof line, output);) {
        // Zero means that no line has come yet, so later lines leave the time alone.
        if (footprint.secondsToPicture == 0) footprint.secondsToPicture = watch.seconds();
        // The kernel gives the peak resident size in kB: 204800 becomes 200 MB.
        if (double kilobytes; std::sscanf(line, "VmHWM: %lf", &kilobytes) == 1)
            footprint.peakMegabytes = kilobytes / 1024;
    }
    // Waits for the program to end; any status but zero throws, so that a failed run yields no
    // figures.
    if (pclose(output) != 0) throw std::runtime_error(command + " failed");
    return footprint;
}

fs::path thisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

Footprint bareWindow(const Setup& setup, std::string_view option = "") {
    const Vec2 size = *setup.options.host.windowSize;
    return footprintOf(fmt::format("'{}' {} {} {}",
                                   thisProgram().replace_filename("zorbel-bare-window").string(), size.x,
                                   size.y, option));
}

/// The game in a program of its own, which carries nothing of the measuring.
Footprint game(const fs::path& tapes, std::string_view environment = "") {
    return footprintOf(fmt::format("{} '{}' '{}'", environment,
                                   thisProgram().replace_filename("zorbel-bench-game").string(),
                                   tapes.string()));
}

}  // namespace

void measureStart(benchmark::State& state, const Setup& setup) {
    std::vector<double> floors, starts;
    for (auto _ : state) {
        floors.push_back(bareWindow(setup).secondsToPicture);
        // The empty path makes the game skip the menu tour and the tapes.
        state.SetIterationTime(starts.emplace_back(game("").secondsToPicture));
    }
    const double floor = percentile(floors, 0.5), ratio = percentile(starts, 0.5) / floor;
    state.SetLabel(fmt::format("{:.2f} x the bare window's {:.0f} ms (goal {}: {})", ratio, floor * 1000,
                               kGoalStart, verdict(ratio <= kGoalStart)));
}

void measureMemory(benchmark::State& state, const Setup& setup, bool forceSoundDevice) {
    const fs::path tapes = setup.options.host.dataDir / "tapes";
    writeTapes(tapes, setup.tapes);
    const double floor = bareWindow(setup).peakMegabytes;
    const double blank = bareWindow(setup, "--blank").peakMegabytes;
    const double peak = game(tapes, forceSoundDevice ? "ALSOFT_DRIVERS=null" : "").peakMegabytes;

    // The benchmark library needs its loop run and a time set, but the figures here are sizes and
    // go in the label.
    for (auto _ : state) state.SetIterationTime(0);
    state.SetLabel(
        fmt::format("{:.1f} MB, {:.2f} x the bare window's {:.1f} MB (goal {}: {}); a blank one takes {:.1f}",
                    peak, peak / floor, floor, kGoalMemory, verdict(peak / floor <= kGoalMemory), blank));
}

}  // namespace zorbel::bench
