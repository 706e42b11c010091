#pragma once

#include <string_view>

namespace zorbel {

struct LevelConfig;

/// How a run stood when it failed.
struct Failure {
    bool inBlackHole = false;
    bool outOfTime = false;
    /// The mirrors and the mirror points used.
    int mirrors = 0;
    int vertices = 0;
};

struct FailureTitle {
    std::string_view text = "Level not completed";
    float fontSize = 40;
};

/// The reason that the retry panel gives.
FailureTitle failureTitle(const LevelConfig& config, const Failure& failure);

}  // namespace zorbel
