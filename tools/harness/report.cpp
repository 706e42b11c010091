/*
 * Turns the state of a running game into JSON by reading it between frames. `reportState` gathers
 * the scene, the saved game, the level and the things in play, each built by a helper of its own,
 * while `reportUi` and `reportCalls` answer narrower questions. Each of these three gives an
 * object, so that a caller can merge it into an answer of its own. Parts that are absent from the
 * scene mostly come out as null instead of being left out.
 */
#include "harness/report.h"

#include "audio/sound_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "harness/harness.h"
#include "host/local/local_services.h"
#include "levels/level_state.h"
#include "play/mirror_controller.h"
#include "state/singleton.h"

/// A key and its value, for a member that is reported under its own name.
#define MEMBER(object, name) \
    { #name, (object).name }

namespace zorbel {
namespace {

// A list of two numbers becomes a JSON array, so a point at (1, 2) reads [1, 2]. A list of pairs
// that each start with a string would become an object instead, which is how the reports below are
// built.
Json point(Vec2 p) {
    return {p.x, p.y};
}

Json positionsOf(const World& world, std::string_view tag) {
    // It starts as an array because a default value would be null. No node with the tag thus gives
    // [], which `reportState` keeps apart from null.
    Json positions = Json::array();
    for (const Node* node : world.findAll(tag)) positions.push_back(point(node->transform().position()));
    return positions;
}

// `MEMBER` makes the key from the member's spelling, so renaming a member of `singleton` renames
// it for whoever reads the report. Entries written out by hand are those that need a call, a
// conversion or a nested value.
Json reportGame(const singleton& g) {
    // `lastLevelPlayed` is followed to its name, so it has to point at a row by the time a report
    // is asked for. `retryCount` becomes an object of its own with two keys.
    Json report{
        MEMBER(g, firstIntroSceneCompleted),
        MEMBER(g, secondIntroSceneCompleted),
        MEMBER(g, diamonds),
        MEMBER(g, zorbelProgress),
        MEMBER(g, soundIsOn),
        MEMBER(g, soundFXIsOn),
        MEMBER(g, graphicsQuality),
        MEMBER(g, heAgreedWithPrivacy),
        MEMBER(g, personalizedAds),
        MEMBER(g, collectAnalytics),
        MEMBER(g, playerIsBelowAge16),
        MEMBER(g, doubleDiamondsEndOfLevel),
        MEMBER(g, halfPriceSlow),
        MEMBER(g, activeSkin),
        MEMBER(g, theLevel),
        MEMBER(g, loadModesPanel),
        MEMBER(g, finishedFadingLevel),
        MEMBER(g, quitButtonWasPressedInPausePanel),
        MEMBER(g, iFinishedWithTheText),
        MEMBER(g, secondSceneTextCanStart),
        MEMBER(g, canDraw),
        MEMBER(g, speed),
        MEMBER(g, previousSpeedOfForce),
        MEMBER(g, thisLevelReflections),
        MEMBER(g, canProcessTheMirrorBrakingProcedure),
        MEMBER(g, canProcessTheMirrorBrakingProcedureHex),
        MEMBER(g, imCapturingPastZorbel),
        MEMBER(g, reflectionsAtLastIncarnation),
        MEMBER(g, handDrawnReflections),
        MEMBER(g, pauseAfterRedoLast5),
        MEMBER(g, initialInterstialProbability),
        MEMBER(g, interstialProbability),
        MEMBER(g, gameWebSiteRootPage),
        MEMBER(g, testingMode),
        MEMBER(g, showGift),
        MEMBER(g, showDebugLog),
        MEMBER(g, evaluateLevelsandModesLater),
        MEMBER(g, theIndexOfNextUnlockedLevelOfThisMode),
        MEMBER(g, theIndexOfNextUnlockedLevelOfTheNextMode),
        {"releasePhase", g.currentReleasePhase()},
        {"dateOfLastGiftProcessing", shortDayText(g.dateOfLastGiftProcessing)},
        {"firstDayWhenGamePlayed", shortDayText(g.firstDayWhenGamePlayed)},
        {"retryCount", {MEMBER(g.retryCount, zeLevel), MEMBER(g.retryCount, timesItWasShown)}},
        {"previousDirOfForce", point(g.previousDirOfForce)},
        {"p1", point(g.p1)},
        {"p2", point(g.p2)},
        {"p3", point(g.p3)},
        {"p4", point(g.p4)},
        {"lastLevelPlayed", g.lastLevelPlayed->levelName},
    };
    // `report["levelsList"]` starts out as null, and the first `push_back` makes it an array. If
    // the list has no rows, the key is missing from the report rather than holding []. The modes
    // and the shop below work in the same way.
    for (const LevelRow& row : g.levelsList) {
        report["levelsList"].push_back({MEMBER(row, levelNumber), MEMBER(row, levelMode),
                                        MEMBER(row, modeNumber), MEMBER(row, levelName),
                                        MEMBER(row, levelUnlocked), MEMBER(row, levelCompleted),
                                        MEMBER(row, skinNeeded)});
    }
    for (const ModeRow& row : g.modesList) {
        report["modesList"].push_back({MEMBER(row, modeSprite), MEMBER(row, modeSpriteLocked),
                                       MEMBER(row, modeNumber), MEMBER(row, modeName),
                                       MEMBER(row, modeUnlocked)});
    }
    for (const ShopRow& row : g.shopList) {
        report["shopList"].push_back({MEMBER(row, itemSprite), MEMBER(row, itemNr), MEMBER(row, itemName),
                                      MEMBER(row, itemDescription), MEMBER(row, itemPrice),
                                      MEMBER(row, itemPriceUnit), MEMBER(row, itemPurchased)});
    }
    return report;
}

// Covers what is set up for a level, while `reportRun` covers how its run is going. `reportLevel`
// merges the two into one flat object, so a key used in both would keep the value from
// `reportRun`.
Json reportConfig(const LevelConfig& l) {
    // Each intro is cut down to its text here, and the array then goes in by hand under the
    // member's name. Without intros it is [], not null.
    Json introText = Json::array();
    for (const auto& intro : l.introText) introText.push_back(intro.text);
    return {
        MEMBER(l, progressEvent),
        MEMBER(l, totalProgress),
        MEMBER(l, levelHasToConsumeMirrors),
        MEMBER(l, levelHasToConsumeVertex),
        MEMBER(l, speedAtLvlStart),
        MEMBER(l, speedUpBy),
        MEMBER(l, collisionMultFactor),
        MEMBER(l, reflectionOrRefraction),
        MEMBER(l, ZorbelGoesOnlyUp),
        MEMBER(l, ZorbelGoesOnlyStraightDown),
        MEMBER(l, ZorbelGoesOnlyStraightUp),
        MEMBER(l, ZorbelGoesOnlyUpOrDown),
        MEMBER(l, lvlHasStopWatchObject),
        MEMBER(l, stopWatchStartTime),
        MEMBER(l, levelHasMirrorCount),
        MEMBER(l, levelMirrorPool),
        MEMBER(l, levelHasVertexCount),
        MEMBER(l, levelVertexPool),
        MEMBER(l, levelHasDiamondSpawner),
        MEMBER(l, spawnDiamondXSecAfterCollectingTheOldOne),
        MEMBER(l, secondsBetweenSpawns),
        MEMBER(l, xSecDiamondSpawnerOffsetFromEdge),
        MEMBER(l, levelHasDiamondBelt),
        MEMBER(l, cascadeBeltDiamonds),
        MEMBER(l, nrOfBelts),
        MEMBER(l, levelSpawnsDiamondAtPreviousMirrorColl),
        MEMBER(l, divedByThisForDiamondMirrors),
        MEMBER(l, levelNeedsToCollectAllSpawnedDiamonds),
        MEMBER(l, randomFastMirror),
        MEMBER(l, randomFastMirrorProb),
        MEMBER(l, randomFastMirrorIncrease),
        MEMBER(l, levelHasRipple),
        MEMBER(l, rippleDuration),
        MEMBER(l, blueVibesSimSpeed),
        MEMBER(l, lvlHasHexagon),
        MEMBER(l, hexagonUp),
        MEMBER(l, hexagonDown),
        MEMBER(l, levelHasGate),
        MEMBER(l, gateLife),
        MEMBER(l, gateInitialLife),
        MEMBER(l, levelHasComfortZone),
        MEMBER(l, comfortIsOnTheBottom),
        MEMBER(l, comfortMultiplier),
        MEMBER(l, levelHasBlackHole),
        MEMBER(l, levelHasBlackHoleGravity),
        MEMBER(l, blackHoleGravity),
        MEMBER(l, bordersVisible),
        MEMBER(l, background),
        MEMBER(l, enableZorbelBasicTutorial),
        MEMBER(l, enableBlueRippleTutorial),
        MEMBER(l, enableMultipleReflectionsTutorialPanel),
        MEMBER(l, enableBottomPanelTutorialPanel),
        MEMBER(l, enableConsumeVerticesTutorial),
        MEMBER(l, enableMirrorBetweenRipplesTutorial),
        MEMBER(l, enableSlowAndGarbageTutorial),
        MEMBER(l, indexOfMissionStatement),
        MEMBER(l, endOfLevelZorbelStory),
        MEMBER(l, thisBecomesTheLastLevelPlayed),
        MEMBER(l, levelCanBeSkipped),
        MEMBER(l, keepPlayingThisLvlAvailable),
        MEMBER(l, grantAchievementID),
        {"introText", introText},
    };
}

// `thereIsAPanelOnTheScreen` is a call, and `MEMBER` would carry its parentheses into the key, so
// its name is written out.
Json reportRun(const LvlVarHolder& l) {
    return {
        MEMBER(l, initialSlowPrice),
        MEMBER(l, initialGarbagePrice),
        MEMBER(l, diamondPriceOfUndo5),
        MEMBER(l, diamondPriceOfSkipLevel),
        MEMBER(l, endOfLevelAdReward),
        MEMBER(l, speedReductionInSlowBtn),
        MEMBER(l, slowAndGarbageShouldPulsate),
        MEMBER(l, indexOfShopTipsItem),
        MEMBER(l, clicksOnZorbel),
        MEMBER(l, canClickOnZorbel),
        MEMBER(l, startHexagon),
        MEMBER(l, startExplodingPlanet),
        MEMBER(l, startTime),
        MEMBER(l, lvlStartingZeSpeed),
        MEMBER(l, diamondsSpawnedThisLevel),
        MEMBER(l, diamondsCollectedThisLevel),
        MEMBER(l, timeOfTheMostRecentDiamondCollection),
        MEMBER(l, latestBounceForRipple),
        MEMBER(l, nextBounceFast),
        MEMBER(l, canPlayInterruptPS),
        MEMBER(l, zorbelIsInTheComfortZone),
        MEMBER(l, playerHitTheBlackHole),
        MEMBER(l, playerRanOutOfTime),
        MEMBER(l, keepPlayingThisLvlBtnPressed),
        MEMBER(l, finishedLvlAfterContinuingIt),
        MEMBER(l, wantsGoFromPausePanelToMainMenu),
        MEMBER(l, skipLevelButtonWasPressedOnThisLevel),
        MEMBER(l, anAdWasWatchedThisLevel),
        MEMBER(l, lvlInterstitialProbability),
        MEMBER(l, iGrabbedZeSpeed),
        {"thereIsAPanelOnTheScreen", l.thereIsAPanelOnTheScreen()},
    };
}

Json reportLevel() {
    // `level()` may be used only once a holder exists, so this test has to come first. Without
    // one, the whole "level" entry is null.
    if (!LvlVarHolder::varHolder) return nullptr;
    Json report = reportConfig(level());
    report.update(reportRun(level()));
    return report;
}

// Gives null if nothing carries the Zorbel's tag. A Zorbel without a `Body` reports the velocity
// [0, 0], and one without a `CircleCollider` the radius 0, so a reader cannot tell a missing body
// from one at rest.
Json reportZorbel(const World& world) {
    const Node* zorbel = world.find(tags::kZorbel);
    if (!zorbel) return nullptr;
    const auto* body = zorbel->find<Body>();
    const auto* circle = zorbel->find<CircleCollider>();
    return {{"position", point(zorbel->transform().position())},
            {"velocity", point(body ? body->velocity : Vec2{})},
            {"radius", circle ? circle->worldRadius() : 0}};
}

}  // namespace

Json reportState(Harness& harness) {
    World& world = harness.world();
    // These two nodes also serve as signs of what the scene holds. Without a bar, "diamonds" and
    // "progress" are null; without a pen, "mirror" and "zeSpeed" are. An empty array therefore
    // means that the bar or pen is there, but no diamond or marker.
    const Node* bar = world.find(tags::kProgressBar);
    const Node* pen = world.find(tags::kPen);
    // Both branches of each choice have to be `Json`, hence `Json{}` for null. The values are
    // wrapped in round brackets because braces could make an array of one element. `get` is used
    // without a test, so a bar has to carry a `Slider`, and a pen a `MirrorController`.
    return {
        {"scene", world.sceneName()},
        {"time", world.time.preciseNow()},
        {"timeScale", world.time.scale},
        {"quit", world.quitting()},
        {"pixelsPerUnit", Camera::main(world).pixelsPerUnit()},
        {"objectCount", world.nodeCount()},
        {"game", reportGame(game())},
        {"level", reportLevel()},
        {"zorbel", reportZorbel(world)},
        {"mirror", pen ? positionsOf(world, tags::kMarker) : Json{}},
        {"diamonds", bar ? positionsOf(world, tags::kDiamond) : Json{}},
        {"progress", bar ? Json(bar->get<Slider>().value()) : Json{}},
        {"zeSpeed", pen ? Json(pen->get<MirrorController>().zeSpeed) : Json{}},
        {"myMusicAction",
         soundManager::sound ? Json(static_cast<int>(soundManager::sound->myMusicAction)) : Json{}},
    };
}

// Keeps the order of `Harness::ui`, from back to front. Where two items share a name, the later
// one is the one that `tapItem` would choose.
Json reportUi(Harness& harness) {
    Json items = Json::array();
    for (const UiItem& item : harness.ui()) {
        // The rectangle is written as left, bottom, width and height. One that starts at (10, 20)
        // and is 100 wide and 40 high reads [10, 20, 100, 40], so its right edge is at 10 + 100 =
        // 110.
        const Rect& rect = item.rect;
        items.push_back({MEMBER(item, name),
                         MEMBER(item, text),
                         {"rect", {rect.left(), rect.bottom(), rect.size.x, rect.size.y}},
                         MEMBER(item, button),
                         MEMBER(item, interactable)});
    }
    return {{"items", items}};
}

Json reportCalls(Harness& harness) {
    // The double braces matter: they make an object with the key "calls", where a single pair
    // would make an array of two elements, which cannot be merged into an answer.
    return {{"calls", harness.host().services().calls().take()}};
}

}  // namespace zorbel
