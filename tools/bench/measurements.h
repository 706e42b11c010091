#pragma once

#include <benchmark/benchmark.h>

#include "bench/tape.h"

/// Each measurement reports its main figure as the benchmark's time, and the rest in its label.
namespace zorbel::bench {

/// What all measurements start from.
struct Setup {
    Options options;
    std::vector<Tape> tapes;
};

/// The words that follow a figure and its goal.
inline const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

/// Finds the level that is slowest to simulate, and times a frame of it, not drawn.
void measureSimulation(benchmark::State& state, const Setup& setup);

// The rest need a display.

/// Finds the level that is slowest to draw, and plays it at 60 frames a second.
void measureFrames(benchmark::State& state, const Setup& setup);
/// Loads and retries every level, up to its first picture.
void measureLoads(benchmark::State& state, const Setup& setup);
/// Looks for the longest frame while each scenery, each panel and each page of the menu shows for the first
/// time in a new window.
void measureHitches(benchmark::State& state, const Setup& setup);

/// Runs the game's own loop on high graphics or on low.
void measurePacing(benchmark::State& state, const Setup& setup, int framesPerSecond);
void measureMinimised(benchmark::State& state, const Setup& setup);

/// Times new processes up to their first picture, the game's and a bare window's in turn.
void measureStart(benchmark::State& state, const Setup& setup);
/// Plays every level in a new process, with the machine's own sound device or with a make-believe one.
void measureMemory(benchmark::State& state, const Setup& setup, bool forceSoundDevice);

}  // namespace zorbel::bench
