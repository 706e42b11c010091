// The game state's unlocking rules, applied when a level is completed and after a fresh release.

#include <algorithm>

#include "state/singleton.h"

namespace zorbel {

void singleton::doEndOfLevelArrangementsForLevels(std::string_view key) {
    int levelNumber = 0;
    int modeNumber = 0;
    // An unknown key leaves both numbers at 0. No row has mode 0, so the search below finds
    // nothing and mode 1 is the one unlocked.
    if (const auto row = std::ranges::find(levelsList, key, &levels::levelName); row != levelsList.end()) {
        row->levelCompleted = true;
        levelNumber = row->levelNumber;
        modeNumber = row->modeNumber;
    }

    levels* next = nullptr;
    for (levels& row : levelsList) {
        if (row.modeNumber != modeNumber || row.levelNumber <= levelNumber) continue;
        debugLog("Found these levels to unlock in the current mode:{}", row.levelName);
        // Keeps the lowest number above the completed one within the mode. After number 8, numbers
        // 9 to 12 belong to mode 2, so number 13 is chosen, at index 12.
        if (!next || row.levelNumber < next->levelNumber) next = &row;
    }

    if (next) {
        debugLog("Out of those, I picked this level as the lowest in number: {}", next->levelName);
        next->levelUnlocked = true;
        theIndexOfNextUnlockedLevelOfThisMode = static_cast<int>(next - levelsList.data());
    } else {
        debugLog("I'm unlocking the next Mode and the first level in that mode");
        unlockTheNextMode(modeNumber, levelNumber);
    }
}

void singleton::unlockTheNextMode(int thisModeNr, int thisLvlNr) {
    const auto mode = std::ranges::find(modesList, thisModeNr + 1, &modes::modeNumber);
    // After the last mode there is nothing to open, and the state stays as it is.
    if (mode == modesList.end()) return;
    mode->modeUnlocked = true;
    debugLog("I unlocked the mode: {}", mode->modeName);

    for (levels& row : levelsList) {
        // The mode's first level is recognised by the text of its key, so a change to the key
        // format must be made here too.
        if (row.modeNumber != mode->modeNumber || keyCharacters(row.levelName, 2, 7) != "01 Mode") continue;
        row.levelUnlocked = true;
        debugLog("I also unlocked this level: {}", row.levelName);
        theIndexOfNextUnlockedLevelOfTheNextMode = static_cast<int>(&row - levelsList.data());
        // A key that is not in the table has the number 0, and no row to return to.
        if (thisLvlNr > 0) lastLevelPlayed = &levelsList.at(thisLvlNr - 1);
    }
}

void singleton::doEndOfLevelArrangementsForModes(std::string_view key) {
    const auto row = std::ranges::find(levelsList, key, &levels::levelName);
    // The whole mode must be complete, whereas the rule for levels opens the next mode once no
    // higher level follows. Call this after that rule, which sets the completed flag counted here.
    if (row != levelsList.end() && row->modeNumber == 1 && completionPctOfMode(1) >= 1) {
        modesList.at(1).modeUnlocked = true;
    }
}

float singleton::completionPctOfMode(int modeNr) const {
    int total = 0;
    int completed = 0;
    for (const levels& row : levelsList) {
        total += row.modeNumber == modeNr;
        completed += row.modeNumber == modeNr && row.levelCompleted;
    }
    // A mode without levels counts as 0, which avoids dividing by zero. A full mode gives exactly
    // 1, so the caller's test against 1 is reliable.
    return total == 0 ? 0 : static_cast<float>(completed) / static_cast<float>(total);
}

std::string singleton::highestLevelCompletedInMode(int modeNr) const {
    const levels* highest = nullptr;
    for (const levels& row : levelsList) {
        if (row.modeNumber != modeNr || !row.levelCompleted) continue;
        if (!highest || row.levelNumber > highest->levelNumber) highest = &row;
    }
    return highest ? highest->levelName : "";
}

void singleton::continueWithUnlockedLevel() {
    // A level in the same mode is preferred to one in the next. With both unset, `lastLevelPlayed`
    // keeps its value.
    const int index = theIndexOfNextUnlockedLevelOfThisMode != kUnset
                          ? theIndexOfNextUnlockedLevelOfThisMode
                          : theIndexOfNextUnlockedLevelOfTheNextMode;
    if (index != kUnset) lastLevelPlayed = &levelsList.at(index);
}

void singleton::reapplyUnlockingRules() {
    debugLog("singleton: A fresh release was detected; doing the end of level magic(unlocking)");
    for (const modes& mode : modesList) {
        // Replaying the highest completed level is enough to reach new ones. A player who had
        // finished level 80 in phase 1 had no next level; with the phase 2 rows present, the same
        // key unlocks level 81, number 85.
        if (const std::string key = highestLevelCompletedInMode(mode.modeNumber); !key.empty()) {
            doEndOfLevelArrangementsForLevels(key);
            doEndOfLevelArrangementsForModes(key);
        }
        // The indexes are not cleared between modes, so a mode with nothing completed repeats the
        // previous choice, and a later mode with a newly found level overrides it.
        continueWithUnlockedLevel();
    }
    Save();
}

}  // namespace zorbel
