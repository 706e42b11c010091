#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The values of `activeSkin`, and of a level's `skinNeeded`.
namespace skins {
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kPurple = "Purple";
inline constexpr std::string_view kGreen = "Green";
inline constexpr std::string_view kBlue = "Blue";
inline constexpr std::string_view kRed = "Red";
/// The level takes any skin.
inline constexpr std::string_view kAll = "All";
}  // namespace skins

/// The shop's item numbers.
namespace items {
inline constexpr int kDoubleDiamonds = 3;
inline constexpr int kHalfSlowPrice = 4;
inline constexpr int kBrightIdeas = 5;
inline constexpr int kPurpleSkin = 6;
inline constexpr int kGreenSkin = 7;
inline constexpr int kBlueSkin = 8;
inline constexpr int kRedSkin = 9;
inline constexpr int kDefaultSkin = 10;
}  // namespace items

/// The name of a mode that is announced but cannot be played.
inline constexpr std::string_view kComingSoon = "coming soon";

struct LevelRow {
    /// The row's position in the whole table, from 1.
    int levelNumber = 0;
    int modeNumber = 0;
    /// The level key.
    std::string levelName;
    bool levelUnlocked = false;
    bool levelCompleted = false;
    std::string skinNeeded;
    /// Never set by the table; it only travels in the save file.
    int levelMode = 0;

    /// The level may be played in this skin. Letter case does not matter.
    bool allowsSkin(std::string_view skin) const;
};

struct ModeRow {
    /// Picture names; a mode that is never locked has no locked picture.
    std::string modeSprite;
    std::string modeSpriteLocked;
    int modeNumber = 0;
    std::string modeName;
    bool modeUnlocked = false;
};

struct ShopRow {
    std::string itemSprite;
    /// The row's key: rows are found by it, never by position.
    int itemNr = 0;
    std::string itemName;
    std::string itemDescription;
    /// In diamonds; the shop charges it rounded up.
    float itemPrice = 0;
    std::string itemPriceUnit;
    bool itemPurchased = false;
};

// The save file holds only each row's key and its flags.

struct SavedLevel {
    std::string levelName;
    bool levelUnlocked = false;
    bool levelCompleted = false;
};

struct SavedMode {
    int modeNumber = 0;
    bool modeUnlocked = false;
};

struct SavedShopItem {
    int itemNr = 0;
    bool itemPurchased = false;
};

/// The levels that exist in a release phase, as a new player finds them.
std::vector<LevelRow> buildLevelTable(int releasePhase);
std::vector<ModeRow> buildModeTable();
std::vector<ShopRow> buildShopTable();

}  // namespace zorbel
