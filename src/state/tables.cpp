/*
 * Builds the level, mode and shop tables from constants, as a new player finds them. Levels are
 * expanded from blocks, filtered by release phase; modes and shop items are written out row by
 * row. Each call returns fresh rows, and the game state then lays the saved flags over them by
 * level key, mode number or item number. Texts and prices can therefore change freely, but a
 * changed key loses its saved flags or gives them to another row.
 */
#include "state/tables.h"

#include "state/level_key.h"
#include "state/text.h"

namespace zorbel {
namespace {

/// A run of levels of one mode, and the release phase that brings it.
struct LevelBlock {
    // Both ends are included: 9 to 80 is 72 levels.
    int mode, first, last, releasePhase;
};

// The order here fixes the row order and so each level number. Mode 2 sits between two runs of
// mode 1: its levels 1 to 4 are numbers 9 to 12, and level 9 of mode 1 is number 13. Phase 1 gives
// 84 rows; later phases append, which leaves existing numbers alone.
constexpr LevelBlock kLevelBlocks[] = {
    {1, 1, 8, 1},    {2, 1, 4, 1},     {1, 9, 80, 1},    {1, 81, 90, 2},
    {1, 91, 100, 3}, {1, 101, 110, 4}, {1, 111, 119, 5}, {1, 120, 120, 6},
};

std::string_view skinNeededFor(int mode, int level) {
    if (mode != 1) return skins::kAll;
    // The ranges include both ends, so level 79 needs red while level 80 takes any skin.
    if (level >= 67 && level <= 79) return skins::kRed;
    if (level >= 92 && level <= 99) return skins::kBlue;
    if (level >= 113 && level <= 118) return skins::kGreen;
    return skins::kAll;
}

}  // namespace

bool LevelRow::allowsSkin(std::string_view skin) const {
    const std::string needed = toUpper(skinNeeded);
    return needed == toUpper(skin) || needed == toUpper(skins::kAll);
}

std::vector<LevelRow> buildLevelTable(int releasePhase) {
    std::vector<LevelRow> rows;
    for (const LevelBlock& block : kLevelBlocks) {
        if (block.releasePhase > releasePhase) continue;
        for (int level = block.first; level <= block.last; ++level) {
            // Numbers follow the row count, so a row's index is its level number minus 1, which
            // unlockTheNextMode relies on. The table is still empty only for the first row, which
            // makes that the one level unlocked from the start.
            rows.push_back({.levelNumber = static_cast<int>(rows.size()) + 1,
                            .modeNumber = block.mode,
                            .levelName = levelKey(block.mode, level),
                            .levelUnlocked = rows.empty(),
                            .skinNeeded = std::string{skinNeededFor(block.mode, level)}});
        }
    }
    return rows;
}

std::vector<ModeRow> buildModeTable() {
    // The second mode must stay in second place, since doEndOfLevelArrangementsForModes unlocks it
    // by position.
    return {
        {"Mode_1_sprite", "", 1, "Reflection", true},
        {"Mode_multiplayer_sprite - coming soon", "Mode_2_sprite_lock", 2, std::string{kComingSoon}, false}};
}

std::vector<ShopRow> buildShopTable() {
    const char* unit = "diamonds";
    const char* skinHelp = "After purchasing it, tap to activate/deactivate it";
    // Rows that give no last value start unpurchased; only the default skin is owned from the
    // start.
    return {
        {"shop_double_diamonds_sprite", items::kDoubleDiamonds, "Double Diamonds",
         "Doubles the diamonds from Zorbel bounces at level end", 1200, unit},
        {"shop_half_price_slow_sprite", items::kHalfSlowPrice, "Half SLOW Price",
         "Using the Slow button costs half of the normal price", 1200, unit},
        {"shop_tips_sprite", items::kBrightIdeas, "Bright Ideas",
         "Tips on how to complete each level, displayed at levels' start", 400, unit},
        {"shop_purple_zorbel_sprite", items::kPurpleSkin, "Purple Zorbel Skin", skinHelp, 1000, unit},
        {"shop_green_zorbel_sprite", items::kGreenSkin, "Green Zorbel Skin", skinHelp, 800, unit},
        {"shop_blue_zorbel_sprite", items::kBlueSkin, "Blue Zorbel Skin", skinHelp, 600, unit},
        {"shop_red_zorbel_sprite", items::kRedSkin, "Red Zorbel Skin", skinHelp, 400, unit},
        {"shop_default_zorbel_sprite", items::kDefaultSkin, "Default Zorbel Skin", "Tap to activate it", 0,
         unit, true},
    };
}

}  // namespace zorbel
