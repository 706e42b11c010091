#pragma once

#include <string>
#include <vector>

namespace zorbel {

/// What makes one level differ from another. It is filled in from the catalogue when the level loads,
/// and afterwards only read, apart from the gate's life and the offer to keep playing.
struct LevelConfig {
    /// One text of the level's introduction: a word of explanation, the mission statement or a tip.
    struct lvlIntroText {
        std::string text;
    };

    // The target.
    /// The kind of progress event that fills the bar, one of `progress::`; "" on an unknown level.
    std::string progressEvent;
    /// The amount to reach, in the unit of that kind; 0 on an unknown level.
    float totalProgress = 0;
    /// The target is to use up mirrors, or mirror points.
    bool levelHasToConsumeMirrors = false;
    bool levelHasToConsumeVertex = false;

    // Pace, in speed units: 18 is one world unit a second.
    int speedAtLvlStart = 25;
    /// The change of one speed step; a negative one slows the Zorbel down.
    float speedUpBy = 1;
    /// Spaces the speed steps out: at 0.5 the k-th falls on bounce k squared.
    float collisionMultFactor = 0.1f;
    /// 1 for mirrors that reflect, -1 for mirrors that refract.
    int reflectionOrRefraction = 1;

    // The launch; with none of these it may go in any direction.
    bool ZorbelGoesOnlyUp = false;
    bool ZorbelGoesOnlyStraightDown = false;
    bool ZorbelGoesOnlyStraightUp = false;
    bool ZorbelGoesOnlyUpOrDown = false;

    // Limits.
    bool lvlHasStopWatchObject = false;
    /// In seconds. On a "second" level the stopwatch starts from `totalProgress` instead.
    int stopWatchStartTime = 0;
    bool levelHasMirrorCount = false;
    int levelMirrorPool = 0;
    bool levelHasVertexCount = false;
    int levelVertexPool = 0;

    // Diamonds.
    bool levelHasDiamondSpawner = false;
    /// A diamond appears `secondsBetweenSpawns` after the last one was collected.
    bool spawnDiamondXSecAfterCollectingTheOldOne = false;
    int secondsBetweenSpawns = 0;
    /// The margin that spawned diamonds keep from each edge, as a share of the play area.
    float xSecDiamondSpawnerOffsetFromEdge = 0.1f;
    bool levelHasDiamondBelt = false;
    bool cascadeBeltDiamonds = false;
    int nrOfBelts = 1;
    /// Bounces leave diamonds behind where the previous mirror was hit.
    bool levelSpawnsDiamondAtPreviousMirrorColl = false;
    /// The bounce count is divided by this in the rule that leaves those diamonds.
    int divedByThisForDiamondMirrors = 2;
    /// Progress is the collected share of the diamonds spawned.
    bool levelNeedsToCollectAllSpawnedDiamonds = false;

    // FAST bounces.
    bool randomFastMirror = false;
    /// The chance that the next bounce is FAST, in percent.
    int randomFastMirrorProb = 0;
    /// What a FAST bounce adds, in speed units.
    int randomFastMirrorIncrease = 0;

    // Ripples.
    bool levelHasRipple = false;
    /// For how many seconds after a bounce ripples are given off.
    float rippleDuration = 0;
    /// The simulation speed of their particles.
    float blueVibesSimSpeed = 0;

    // Crystals.
    bool lvlHasHexagon = false;
    bool hexagonUp = false;
    bool hexagonDown = false;
    bool levelHasGate = false;
    /// The hits the gate still takes, and those it took at the start.
    int gateLife = 0;
    int gateInitialLife = 0;

    // The comfort zone.
    bool levelHasComfortZone = false;
    bool comfortIsOnTheBottom = false;
    /// Credit earned inside the zone counts this many times.
    int comfortMultiplier = 2;

    // The black hole.
    bool levelHasBlackHole = false;
    bool levelHasBlackHoleGravity = false;
    /// The force of its pull; negative draws inwards.
    float blackHoleGravity = 0;

    // Looks.
    /// The play frame is drawn.
    bool bordersVisible = true;
    /// The backdrop's code; 0 is plain space.
    int background = 0;

    // Tutorials.
    bool enableZorbelBasicTutorial = false;
    bool enableBlueRippleTutorial = false;
    bool enableMultipleReflectionsTutorialPanel = false;
    bool enableBottomPanelTutorialPanel = false;
    bool enableConsumeVerticesTutorial = false;
    bool enableMirrorBetweenRipplesTutorial = false;
    bool enableSlowAndGarbageTutorial = false;

    // Texts.
    /// One for each tap on the Zorbel before the launch.
    std::vector<lvlIntroText> introText;
    /// Which of them states the target.
    int indexOfMissionStatement = 0;
    /// The line typed on the complete panel; "" for none.
    std::string endOfLevelZorbelStory;

    // The level's place in the game.
    /// Its position in the game state's level list, from 1; 0 on an unknown level, which has none.
    int thisBecomesTheLastLevelPlayed = 0;
    bool levelCanBeSkipped = true;
    bool keepPlayingThisLvlAvailable = true;
    /// The achievement that completing it grants; "" for none.
    std::string grantAchievementID;
};

}  // namespace zorbel
