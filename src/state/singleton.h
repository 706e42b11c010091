#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/script.h"
#include "state/dates.h"
#include "state/level_key.h"
#include "state/names.h"
#include "state/settings.h"
#include "state/tables.h"

namespace zorbel {

class Camera;
struct PlayerData;

/// The value of a list position that is not set.
inline constexpr int kUnset = -27;

/// `a + b`, held within the range of an int.
int saturatingSum(int a, int b);

/// The game state: the one object that lives for the whole run. Its creation boots the game. After
/// that it is a passive store that everything reads and writes, calling Save after a lasting change.
class singleton final : public Script {
public:
    using levels = LevelRow;
    using modes = ModeRow;
    using shopItems = ShopRow;
    using levelsDisk = SavedLevel;
    using modesDisk = SavedMode;
    using shopItemsDisk = SavedShopItem;

    /// How often in a row the retry panel was shown, and the first five characters of that level's key.
    struct retryPanelShownCount {
        std::string zeLevel = "0000";
        int timesItWasShown = 0;
    };

    explicit singleton(const Settings& buildSettings);

    static inline Ref<singleton> single;

    // Set by the start-up scene.
    const Settings settings;
    std::string gameWebSiteRootPage;
    Template clickSoundPrefab;
    /// Called before the first scene is requested, to clear the comfort-zone sound.
    std::function<void()> beforeFirstScene;

    // Progress and currency; saved.
    bool firstIntroSceneCompleted = false;
    bool secondIntroSceneCompleted = false;
    /// Change it through addDiamonds.
    int diamonds = 0;
    /// The level to continue with; never null. A row of `levelsList`, or at first a row of its own.
    levels* lastLevelPlayed = &detachedLevel_;
    DateTime dateOfLastGiftProcessing;
    DateTime firstDayWhenGamePlayed;
    /// Selects the Zorbel's particle look: 0 or 10.
    int zorbelProgress = 0;

    // Settings and consent; saved.
    /// Music, and with it every effect.
    bool soundIsOn = true;
    bool soundFXIsOn = true;
    /// 0 never chosen, 1 low, 2 high.
    int graphicsQuality = 0;
    bool heAgreedWithPrivacy = false;
    bool personalizedAds = true;
    bool collectAnalytics = true;
    bool playerIsBelowAge16 = false;

    // Shop effects and skin; saved.
    int doubleDiamondsEndOfLevel = 1;
    float halfPriceSlow = 1;
    std::string activeSkin{skins::kDefault};

    // The tables. After start-up only their flags change, so pointers to rows stay valid.
    std::vector<levels> levelsList;
    std::vector<modes> modesList;
    std::vector<shopItems> shopList;

    // Navigation.
    /// The key of the level to play, or being played.
    std::string theLevel;
    /// The main menu opens its modes panel on arrival.
    bool loadModesPanel = false;
    retryPanelShownCount retryCount;
    /// The current screen fade has ended; scene loads wait for it.
    bool finishedFadingLevel = false;
    bool quitButtonWasPressedInPausePanel = false;
    /// The second introduction's texts are done, and may start.
    bool iFinishedWithTheText = false;
    bool secondSceneTextCanStart = false;

    // Play state that the level's components share.
    bool canDraw = true;
    /// The Zorbel is launched by an impulse of 0.01 times this.
    float speed = 13;
    /// The far target point and the speed of the last impulse.
    Vec2 previousDirOfForce;
    float previousSpeedOfForce = 0;
    int thisLevelReflections = 0;
    /// The standing mirror has not been bounced on yet.
    bool canProcessTheMirrorBrakingProcedure = true;
    /// The next crystal hit scores. Each run and each mirror bounce open this; a crystal hit closes it.
    bool canProcessTheMirrorBrakingProcedureHex = true;
    /// Bounces are recorded for the undo.
    bool imCapturingPastZorbel = false;
    /// The reflection count at the last continue or rewind.
    int reflectionsAtLastIncarnation = 0;
    int handDrawnReflections = 0;
    /// The undo's countdown is running.
    bool pauseAfterRedoLast5 = false;

    // The chance of an interstitial at a level's end, and the value it starts from and returns to.
    float initialInterstialProbability = 0.025f;
    float interstialProbability = 0;

    /// The corners of the play area in world units; p1 is bottom-left and p3 top-right. In a level p2 is
    /// top-left and p4 bottom-right; after calculateScreenEdges they are the other way round.
    Vec3 p1, p2, p3, p4;

    // Developer switches; all off in the product.
    bool testingMode = false;
    bool showGift = false;
    bool showDebugLog = false;

    /// The save file comes from an earlier release, whose last level may not be the last any more.
    bool evaluateLevelsandModesLater = false;
    /// The positions in `levelsList` that the unlocking rules found, or kUnset.
    int theIndexOfNextUnlockedLevelOfThisMode = kUnset;
    int theIndexOfNextUnlockedLevelOfTheNextMode = kUnset;

    /// Rewrites the save file. A failure is logged and never reaches the caller.
    void Save();
    /// Reads the save file; for the start-up.
    void Load();

    /// Adds to the balance, or takes from it; it stays between 0 and the largest int. Does not save.
    void addDiamonds(int amount);
    /// Sound effects are on, by either of the two settings.
    bool effectsAreOn() const { return soundIsOn || soundFXIsOn; }
    /// The first step of nearly every button.
    void playClick();
    /// Switches the analytics service by the player's consent, its device statistics off, and the trackers.
    void applyAnalyticsConsent();
    /// Enables every analytics tracker, also on hidden objects, exactly when the player consents.
    void enableDisableAllAnalyticsComponents();
    /// Asks for 30 frames a second on low graphics, else 60.
    void applyFrameRate();
    void calculateZorbelProgress();
    /// Sets the corners from the camera's view, inset from the screen's edges.
    void calculateScreenEdges(const Camera& camera);
    /// Chooses high graphics, and saves, if the player has never chosen.
    void evaluateGraphics();
    void letMePlaySecondIntroScene() { secondIntroSceneCompleted = false; }
    void letMePlayBothIntroScenes() { firstIntroSceneCompleted = secondIntroSceneCompleted = false; }

    int currentReleasePhase() const { return releasePhase; }
    /// The row whose key has the same prefix as `key`, or null.
    levels* findLevel(std::string_view key);
    /// The row with an item number, or null.
    shopItems* findShopItem(int itemNr);
    bool owns(int itemNr);

    // The unlocking rules.

    /// Marks a level completed and unlocks the next one of its mode, or else the next mode.
    void doEndOfLevelArrangementsForLevels(std::string_view key);
    /// Unlocks the second mode once the first is complete.
    void doEndOfLevelArrangementsForModes(std::string_view key);
    void unlockTheNextMode(int thisModeNr, int thisLvlNr);
    /// The completed share of a mode's levels, from 0 to 1.
    float completionPctOfMode(int modeNr) const;
    /// Its key, or "" when no level of the mode is completed.
    std::string highestLevelCompletedInMode(int modeNr) const;
    /// Points `lastLevelPlayed` at the level that the rules unlocked, if they unlocked one.
    void continueWithUnlockedLevel();

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// Sets what a new player starts with, beyond the members' own defaults.
    void doTheVariabInitialization();
    void mergeSavedFlags();
    void reapplyUnlockingRules();
    std::string_view firstScene() const;

    PlayerData toRecord() const;
    void restore(const PlayerData& data);
    /// Keeps a time-stamped copy of the save file after a failure. False if the copy failed.
    bool makeCopyOfSaveFile();

    levels detachedLevel_;
    /// How many batches of levels exist.
    int releasePhase = 1;
    /// The file on disk could be neither read nor copied, and must not be overwritten until it has been.
    bool saveFileNeedsCopy_ = false;

    // What the save file said of the tables' rows.
    std::vector<levelsDisk> levelsListDisk;
    std::vector<modesDisk> modesListDisk;
    std::vector<shopItemsDisk> shopListDisk;
};

/// The game state, which exists from the start-up on.
inline singleton& game() {
    return *singleton::single;
}

/// Writes a diagnostic line, only while `showDebugLog` is on.
template <class... Args>
void debugLog(fmt::format_string<Args...> format, Args&&... args) {
    if (singleton::single && game().showDebugLog)
        game().world().platform().log->line(format, std::forward<Args>(args)...);
}

}  // namespace zorbel
