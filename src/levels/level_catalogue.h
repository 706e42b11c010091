#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/level_config.h"

namespace zorbel {

/// One level of the catalogue. The levels themselves are written down in `levels/table/`.
struct LevelEntry {
    std::string key;
    /// Everything that is the same for every player.
    LevelConfig config;
    /// Follows the intro texts for a player who owns "Bright Ideas"; "" for none.
    std::string shopTip;
    /// The name of the achievement it grants, which the settings turn into an id; "" for none.
    std::string achievement;
    /// SLOW and delete cost next to nothing while the player is a beginner.
    bool cheapAids = false;
};

/// Every level that is designed, released or not: those of the first mode in order, then the second's.
const std::vector<LevelEntry>& levelCatalogue();

/// The level with exactly this key, or null.
const LevelEntry* findLevelEntry(std::string_view key);

/// What is played for a key that the catalogue lacks: empty space, with no target and no texts.
LevelConfig fallbackLevelConfig();

}  // namespace zorbel
