#pragma once

#include <cstdint>

namespace zorbel {

/// A seeded source of random numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A number from 0 to 1, both included.
    float unit() { return static_cast<float>(next() >> 40) / 0xFFFFFF; }
    /// A number from `low` to `high`, both included.
    float range(float low, float high) { return low + (high - low) * unit(); }
    /// A whole number from `low` to `high` - 1.
    int integer(int low, int high) {
        return high > low ? low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low)) : low;
    }

private:
    /// The SplitMix64 generator.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace zorbel
