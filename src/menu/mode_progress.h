/*
 * Counts a mode's levels and the completed ones at construction, so later changes to the table do
 * not reach its texts.
 */
#pragma once

#include <string>
#include <vector>

#include "state/tables.h"

namespace zorbel {

/// How much of one mode the player has completed.
struct ModeProgress {
    // Both stay 0 for a mode without levels, whose texts are then "0/0" and "0%".
    int completed = 0;
    int total = 0;

    ModeProgress(const std::vector<LevelRow>& levels, int modeNumber) {
        for (const LevelRow& level : levels) {
            if (level.modeNumber != modeNumber) continue;
            ++total;
            completed += level.levelCompleted;
        }
    }

    /// "2/80".
    std::string countText() const { return std::to_string(completed) + "/" + std::to_string(total); }
    /// "2%", rounded down.
    std::string percentText() const { return std::to_string(total > 0 ? completed * 100 / total : 0) + "%"; }
};

}  // namespace zorbel
