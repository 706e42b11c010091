/*
 * Runs a level from its first tap to the launch. onStart sets the speed, picks the direction and
 * saves the level; after that onPress counts the taps, and the number of texts left decides what
 * each one does. The last tap only clears canClickOnZorbel; onFrame notices this and starts the
 * routine that waits for the animation and launches. In the second introduction onFrame asks the
 * prelude instead. Level state, game state and the Zorbel's animator are shared by all these
 * steps.
 */
#include "play/launch_controller.h"

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/analytics_tracker.h"
#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "objects/object_manager.h"
#include "platform/screen.h"
#include "play/aid_buttons.h"
#include "play/fast_indicator.h"
#include "play/mask_manager.h"
#include "play/play_frame.h"
#include "play/zorbel_motion.h"
#include "services/ad_manager.h"
#include "state/singleton.h"
#include "state/text.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

// In seconds, counted from the frame that notices the last tap.
constexpr float kLaunchDelay = 0.45f;

}  // namespace

void ball_start::onStart() {
    game().speed = static_cast<float>(level().speedAtLvlStart);
    if (inSecondIntro()) {
        IntroPrelude::begin();
        drawScreenEdges();
    } else {
        v2 = chooseLaunchDirection();
    }
    debugLog("The number of currently open scenes: 1");
    scenes::isLevel(world().sceneName()) ? AdManager::Instance->showBanner()
                                         : AdManager::Instance->hideBanner();
    platform().screen->fullScreen = true;

    activateSkinLevel();
    node().get<Animator>().setEnabled(false);
    missionStatementTextBox->text.clear();
    recordLevelStart();
    tutorials.hideAtStart();
}

bool ball_start::inSecondIntro() const {
    return world().sceneName() == scenes::kSecondIntro;
}

// The order matters: drawPlainFrame reads the corners that encloseCameraView has just stored in
// the game state.
void ball_start::drawScreenEdges() {
    encloseCameraView(*screenEdges, *myParticleCatcherGameObject);
    drawPlainFrame(world());
}

void ball_start::launchAfterTexts() {
    game().canDraw = true;
    launchZorbel(node().get<Body>(), {random().range(-1, 1), random().range(-1, 1)}, game().speed);
    greyAids(*mySlowButton, *myGarbageButton, false);
    scorePanel->setActive(true);
}

// Each later rule replaces or alters what the earlier ones gave, so with several flags set the
// last one wins, and straight down beats them all. Up-or-down draws x from -9 to 9 against a y of
// 27 or -27, which keeps the path within about 18 degrees of the vertical.
Vec2 ball_start::chooseLaunchDirection() {
    Vec2 direction{random().range(-1, 1), random().range(-1, 1)};
    if (level().ZorbelGoesOnlyUp) direction.y = std::abs(direction.y);
    if (level().ZorbelGoesOnlyStraightUp) direction = {0, 3};
    if (level().ZorbelGoesOnlyUpOrDown)
        direction = {random().range(-9, 9), random().unit() >= 0.5f ? -27 : 27};
    if (level().ZorbelGoesOnlyStraightDown) direction = {0, -27};
    return direction;
}

void ball_start::activateSkinLevel() {
    if (game().activeSkin != skins::kDefault)
        debugLog("Applying the {} Zorbel Skin", toLower(activeSkinColors().name));
    dressZorbel(node());
    dressZorbelTail(node());
    startRoutine(disableChildPS(node()));
}

// Positions count from 1, so position 3 stores the address of levelsList[2]. With a position
// outside the list lastLevelPlayed keeps its earlier value, but the save still takes place.
void ball_start::recordLevelStart() {
    const int position = level().thisBecomesTheLastLevelPlayed;
    debugLog("in Ball_start, LvlVarHolder.varHolder.thisBecomesTheLastLevelPlayed={}", position);
    // A level that is not in the list cannot be continued with.
    if (position >= 1 && position <= std::ssize(game().levelsList))
        game().lastLevelPlayed = &game().levelsList[position - 1];
    debugLog("ball_start: This is just before saving from ball_start, Start()");
    game().Save();
    if (game().collectAnalytics) node().get<AnalyticsTracker>().trigger(game().theLevel);
}

// With three intro texts the taps give a textsLeft of 2, 1, 0 and -1: three texts, the third with
// the reveal, and then the launch. Without texts the first tap gives -1 and does both. The reveal
// precedes afterTap, so that in this case the aid bubbles it has just presented are also sent to
// idle.
void ball_start::onPress() {
    if (level().thereIsAPanelOnTheScreen() || !level().canClickOnZorbel) return;
    const int textsLeft = static_cast<int>(level().introText.size()) - ++level().clicksOnZorbel;

    clickOnZorbel(textsLeft);
    if (textsLeft <= 0 && !std::exchange(iReveledThePlayArea, true)) revealThePlayArea();
    tutorials.afterTap(textsLeft);
    if (textsLeft < 0) level().canClickOnZorbel = false;
}

void ball_start::clickOnZorbel(int textsLeft) {
    auto& animator = node().get<Animator>();
    animator.setEnabled(true);
    animator.setBool(kScaleIt, true);
    soundManager::sound->playScaleSFX();

    LvlVarHolder& run = level();
    // onPress has already counted this tap, so the first one gives index 0. At the launch tap the
    // index is past the last text, which the check of textsLeft below keeps from being used.
    const int text = run.clicksOnZorbel - 1;
    missionStatementTextBox->text.clear();
    run.turnAllOutlinesOffForMissionStatementTextBox();
    if (text == run.indexOfMissionStatement) run.turnAllOutlinesOnForMissionStatementTextBox();
    if (textsLeft >= 0) startRoutine(run.printCharByChar(run.introText[text].text));

    // What follows runs with the last text and again with the launch tap, except for the hexagon
    // and gate, which wait for the launch tap.
    if (textsLeft > 0) return;
    if (textsLeft < 0 && (run.lvlHasHexagon || run.levelHasGate)) run.startHexagon = true;
    if (run.levelHasBlackHole) run.startExplodingPlanet = true;
    myLvlObjectManager->get<LvlObjectManager>().doTheBackgdoundsEnabling();
}

void ball_start::revealThePlayArea() {
    // The aids stay grey until the launch, where startMovingZorbel sets them anew.
    greyAids(*mySlowButton, *myGarbageButton, true);
    screenLayoutManager->get<maskManager>().fadeTheMaskOut();
    screenEdges->get<drawPlayFrame>().StartDrawingTheFrame();
    // The member speedSymbol hides the class of the same name, hence the zorbel:: in the template
    // argument.
    if (level().progressEvent == progress::kSpeedUp)
        speedSymbol->get<zorbel::speedSymbol>().startSpeedSymbolAnimation();
    tutorials.showAtReveal();
}

void ball_start::onFrame() {
    if (pausePanel && pausePanel->active()) return;
    if (inSecondIntro()) {
        if (prelude_.advance(transform(), referenceFrames())) launchAfterTexts();
    } else if (!level().canClickOnZorbel && !std::exchange(iAlreadyGaveItADirection, true)) {
        startRoutine(startMovingZorbel());
    }

    auto& animator = node().get<Animator>();
    if (!animator.enabled()) return;
    // Cleared as soon as the pulse is running, so that one tap does not set off a second pulse.
    if (animator.inState(kTapPulse)) animator.setBool(kScaleIt, false);

    soundManager& sound = *soundManager::sound;
    // The level music waits for the launch tap's pulse to settle. The check of myMusicAction makes
    // this a switch out of the waiting state only, not a restart in later frames.
    if (!level().canClickOnZorbel && animator.inState(states::kIdle) && game().soundIsOn &&
        sound.myMusicAction == musicAction::waitingForInstructions)
        sound.switchToPlayingLevelMusic();
}

Routine ball_start::startMovingZorbel() {
    // The fixed delay comes first because the animator may still be in "Idle" just after the tap,
    // and the wait below would then end before the pulse had begun.
    co_await seconds(kLaunchDelay);
    co_await until(
        [this] { return node().get<Animator>().inState(states::kIdle); });  // let the tap pulse settle

    // The gate's colliders are switched on before the Zorbel gets its speed, so they are there
    // from its first movement.
    for (Node* segment : world().findAll(tags::kGateSegment)) segment->get<EdgeCollider>().setEnabled(true);
    launchZorbel(node().get<Body>(), v2, game().speed);
    greyAids(*mySlowButton, *myGarbageButton, level().thereIsAPanelOnTheScreen());
    scorePanel->setActive(true);
    // A mirror drawn since the last tap is the one mirror.
    if (!world().find(tags::kMarker)) game().canDraw = true;
    startRoutine(disableZorbelScaleAnimation());
    myLvlObjectManager->get<LvlObjectManager>().startWhatNeedsToBeStarted();
}

// An animator that is busy after 1.5 seconds stays enabled. The pulse's bool is cleared in either
// case, so no pulse is left pending.
Routine ball_start::disableZorbelScaleAnimation() {
    co_await seconds(1.5f);
    auto& animator = node().get<Animator>();
    // The swallow sets out from "Idle" too, and the end of the run waits for it.
    if (animator.inState(states::kIdle) && !animator.getBool(kPlayBlackHoleAnim)) animator.setEnabled(false);
    animator.setBool(kScaleIt, false);
}

}  // namespace zorbel
