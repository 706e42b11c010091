#pragma once

#include <functional>
#include <string>

#include "engine/scene/script.h"
#include "levels/level_config.h"

namespace zorbel {

class Text;
struct LevelEntry;

/// The level being played: its configuration, and the state of this run that the level's components share.
/// It is the level scene's first object, and is made anew on every load, so a retry starts afresh.
class LvlVarHolder final : public Script, public LevelConfig {
public:
    /// Empty outside the level scene.
    static inline Ref<LvlVarHolder> varHolder;

    // Set by the scene.
    Ref<Text> zeSpeedTextBox;
    /// Where the intro texts and the closing story are typed.
    Ref<Text> missionStatementTextBox;
    /// The comfort zone, which carries a particle system.
    Ref<Node> ComfortObject;
    /// Greys the SLOW and delete buttons, or with false restores them. First called while the level state is
    /// created, which is before the buttons' own create hooks.
    std::function<void(bool)> greyAidButtons;

    // Prices and rewards, in diamonds.
    /// Of each aid's first use.
    float initialSlowPrice = 60;
    int initialGarbagePrice = 50;
    int diamondPriceOfUndo5 = 30;
    int diamondPriceOfSkipLevel = 400;
    int endOfLevelAdReward = 30;

    // The aids.
    /// The speed units that one press of SLOW takes off.
    int speedReductionInSlowBtn = 2;
    /// Drawn anew for each run.
    bool slowAndGarbageShouldPulsate = false;
    /// The position of "Bright Ideas" in the game state's shop list.
    int indexOfShopTipsItem = 0;

    // Before the launch.
    /// Taps on the Zorbel so far; each shows one intro text.
    int clicksOnZorbel = 0;
    bool canClickOnZorbel = true;
    /// The launcher's cues to the crystals and to the planet.
    bool startHexagon = false;
    bool startExplodingPlanet = false;

    // In play. Times are game times, in seconds.
    float startTime = 0;
    /// The displayed speed when the level, or keeping on playing, began.
    int lvlStartingZeSpeed = 0;
    /// It has been read from the speed text, which happens in the first frame.
    bool iGrabbedZeSpeed = false;
    int diamondsSpawnedThisLevel = 0;
    int diamondsCollectedThisLevel = 0;
    float timeOfTheMostRecentDiamondCollection = 0;
    float latestBounceForRipple = 0;
    bool nextBounceFast = false;
    /// The effect of an interrupted mirror may play.
    bool canPlayInterruptPS = false;
    bool zorbelIsInTheComfortZone = false;

    // How the run ends.
    bool playerHitTheBlackHole = false;
    bool playerRanOutOfTime = false;
    bool keepPlayingThisLvlBtnPressed = false;
    /// The run that was kept going after the level's completion is over.
    bool finishedLvlAfterContinuingIt = false;
    bool wantsGoFromPausePanelToMainMenu = false;
    bool skipLevelButtonWasPressedOnThisLevel = false;

    // Ads.
    bool anAdWasWatchedThisLevel = false;
    /// The chance of an interstitial at this level's end; -1 for never.
    float lvlInterstitialProbability = 0;

    /// A panel covers the level: input, timers, spawners and sounds stand still.
    bool thereIsAPanelOnTheScreen() const { return panelOnScreen_; }
    /// Also greys the aid buttons, or restores them.
    void setThereIsAPanelOnTheScreen(bool covered);

    /// Types a text into the mission box, after half a second. A tap on the Zorbel ends it.
    /// Start it on your own script: `startRoutine(level().printCharByChar(text))`.
    Routine printCharByChar(std::string myWholeString);
    /// The outline marks the mission statement among the intro texts.
    void turnAllOutlinesOnForMissionStatementTextBox();
    void turnAllOutlinesOffForMissionStatementTextBox();

    /// A later level of the same mode exists. False on a level that is not in the list.
    bool thisIsNotTheLastLevelInThisMode() const;

    /// Holds the comfort zone's particles still, and lets them go on.
    void pauseComfort();
    void unPauseComfort();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    /// Configures the level that the game state names.
    void doTheInitialization();
    /// Takes over a level of the catalogue, as this player gets it.
    void apply(const LevelEntry& entry);
    void theresSomething(bool covered);

    bool panelOnScreen_ = false;
};

/// The level being played. Only for code of the level scene.
inline LvlVarHolder& level() {
    return *LvlVarHolder::varHolder;
}

}  // namespace zorbel
