#pragma once

#include <chrono>
#include <vector>

namespace zorbel::bench {

/// Runs from when it is made.
class Stopwatch {
public:
    double seconds() const;
    /// The processor time of all the process's threads. Other programs disturb it less than the clock.
    double processorSeconds() const;

private:
    static double processorNow();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double processorStart_ = processorNow();
};

/// The value that a share of the samples, from 0 to 1, does not exceed. There must be at least one.
double percentile(std::vector<double> samples, double share);

}  // namespace zorbel::bench
