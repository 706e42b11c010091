#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/tables.h"

namespace zorbel {

/// The save record. Its members are the JSON keys, in order; a missing key keeps the default given here.
struct PlayerData {
    bool firstIntroSceneCompleted = false;
    bool secondIntroSceneCompleted = false;
    bool soundIsOn = false;
    bool soundFXIsOn = false;
    int diamonds = 0;
    int lastLevelPlayedlevelNumber = 0;
    int lastLevelPlayedlevelMode = 0;
    std::string lastLevelPlayedlevelName;
    bool lastLevelPlayedlevelUnlocked = false;
    bool lastLevelPlayedlevelCompleted = false;
    std::string dateOfLastGiftProcessing;
    std::string firstDayWhenGamePlayed;
    std::string modesDisk;
    std::string levelsDisk;
    std::string shopDisk;
    int doubleDiamondsEndOfLevel = 0;
    float halfPriceSlow = 0;
    std::string activeSkin{skins::kDefault};
    int zorbelProgress = 0;
    bool heAgreedWithPrivacy = false;
    int graphicsQuality = 0;
    int releasePhase = 1;
    bool personalizedAds = true;
    bool collectAnalytics = true;
    bool playerIsBelowAge16 = true;

    std::string toJson() const;
    /// Throws unless the text is a JSON object whose known keys all have the right types.
    static PlayerData fromJson(std::string_view text);
};

// A table is packed as one "#key^flag" record a row, such as "#1^True#2^False"; a level adds "*flag".

std::string pack(const std::vector<ModeRow>& rows);
std::string pack(const std::vector<LevelRow>& rows);
std::string pack(const std::vector<ShopRow>& rows);

// Each appends the records of a packed string. It throws at a malformed one and keeps those before it.

void unpack(std::string_view packed, std::vector<SavedMode>& records);
void unpack(std::string_view packed, std::vector<SavedLevel>& records);
void unpack(std::string_view packed, std::vector<SavedShopItem>& records);

}  // namespace zorbel
