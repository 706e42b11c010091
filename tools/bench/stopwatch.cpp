/*
 * Measures wall and processor time since a stopwatch was made, and picks percentiles from samples.
 */
#include "bench/stopwatch.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace zorbel::bench {

double Stopwatch::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double Stopwatch::processorSeconds() const {
    return processorNow() - processorStart_;
}

double Stopwatch::processorNow() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Rounds the rank up: of 4 samples, a share of 0.5 gives ceil(1.5) = 2, the third smallest.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size() - 1))));
}

}  // namespace zorbel::bench
