/*
 * Runs the panel of a won level and the button that lets the run go on. Enabling the panel grants
 * the achievement, checks the skin for the next level and, unless the level was skipped, shows and
 * arranges everything; disabling it takes back the cover, the thin frame and the story. The
 * keep-playing button waits for its bar to empty, then records the choice in the level state,
 * lifts the dim and hides the panel, whose onDisable reads that state.
 */
#include "flow/complete_panel.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/analytics_tracker.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/dimmer.h"
#include "levels/level_state.h"
#include "objects/black_hole.h"
#include "objects/stop_watch.h"
#include "play/play_frame.h"
#include "play/swipe_trail.h"
#include "services/achievements.h"
#include "services/ad_manager.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

constexpr Color kWaitingLabel{0.68f, 0.68f, 0.68f, 1};
constexpr Color kReadyLabel{1, 0, 0, 1};

}  // namespace

void completePanel::onStart() {
    if (game().collectAnalytics) node().get<AnalyticsTracker>().trigger("Completed " + game().theLevel);
}

void completePanel::completePanelOnEnable() {
    const LvlVarHolder& state = level();
    // After keeping on playing, the panel can show a second time for the same level, and the grant
    // is not repeated.
    if (!state.grantAchievementID.empty() && !state.keepPlayingThisLvlBtnPressed)
        grantAchievement(state.grantAchievementID);
    checkSkin();
    if (!state.skipLevelButtonWasPressedOnThisLevel) show();

    game().calculateZorbelProgress();
    // Also reached on a skip. A level that counts mirrors or vertices besides its stopwatch leaves
    // the dial alone.
    if (state.lvlHasStopWatchObject && !state.levelHasMirrorCount && !state.levelHasVertexCount)
        bigStopWatchDial->get<stopwatchDialRotate>().makeSpinItFalse();
}

void completePanel::checkSkin() {
    neededSkinTB->text.clear();
    // By now lastLevelPlayed names the level to go on to, the one that the dimmer loads.
    const LevelRow* next = game().findLevel(game().lastLevelPlayed->levelName);
    // Without a row for that level the text stays empty and the skin flag keeps its earlier value.
    if (!next) return;
    heHasTheCorrectSkinForThisLevel = next->allowsSkin(game().activeSkin);
    if (!heHasTheCorrectSkinForThisLevel)
        neededSkinTB->text = "(" + FirstLetterUppercase(next->skinNeeded) + " Zorbel needed)";
}

void completePanel::show() {
    LvlVarHolder& state = level();
    // A level can be won in the frame in which its run fails, or in which a pause begins.
    showAlone();
    switchBlackHolePull(*myBlackHole, false);
    if (soundManager::sound) soundManager::sound->levelCompletedSFX();
    coverLevel();

    const AdManager& ads = *AdManager::Instance;
    // The offer lasts for one video per level, so a second showing after the video was watched
    // hides the diamond and stops its animator.
    const bool offersVideo = ads.rewardVideoAdWasLoadedThisLvl && !ads.iAlreadyShowedAVideoRewardAdThisLvl;
    videoDiamond->setActive(offersVideo);
    animat->setEnabled(offersVideo);
    arrange();

    if (state.randomFastMirror) state.nextBounceFast = false;
    screenEdges->get<drawPlayFrame>().makeFrameThin();
    // Like the achievement, the story is told only at the first completion.
    if (!state.endOfLevelZorbelStory.empty() && !state.keepPlayingThisLvlBtnPressed)
        startRoutine(typeStory(*ZorbelStoryTextBox, state.endOfLevelZorbelStory));
}

void completePanel::arrange() {
    const bool offersMore = level().keepPlayingThisLvlAvailable;
    const bool endsMode = !level().thisIsNotTheLastLevelInThisMode();
    keepPlayingThisLvlBtn->setActive(offersMore);
    nextLvlBtn->setActive(!endsMode);
    // The dimmer's loadNextScene sets this again by the same rule; setting it here covers leaving
    // by another way.
    game().loadModesPanel = endsMode;

    if (endsMode) {
        menuTitle->text = "Mode completed.\nPlay the next\nmode from the levels menu";
        menuTitle->node().get<UiRect>().setSize({640, 182});
        moveTo(menuTitle->node(), {0, -102});
        moveTo(*mainMenuBtn, {0, level().keepPlayingThisLvlBtnPressed ? -98 : -58});
        moveTo(*keepPlayingThisLvlBtn, {0, -131});
    } else {
        menuTitle->text = "Level completed";
        moveTo(*mainMenuBtn, {0, offersMore ? 41.3f : -15});
        moveTo(*keepPlayingThisLvlBtn, {0, -33});
        // Without the keep-playing button between them, the main menu and next-level buttons move
        // closer together: 83.7 units apart instead of 158.3.
        moveTo(*nextLvlBtn, {-2.86f, offersMore ? -117 : -98.7f});
    }
}

void completePanel::onDisable() {
    // The comfort sound comes back only if there was a cover to lift.
    if (uncoverLevel()) resumeComfortSound();
    // The level state may be gone when the panel is disabled, so it is tested before level() is
    // used; screenEdges is tested below for the same reason.
    if (LvlVarHolder::varHolder && level().keepPlayingThisLvlAvailable)
        switchBlackHolePull(*myBlackHole, true);

    if (screenEdges) {
        debugLog("screenEdges object exists, making the frame thick");
        screenEdges->get<drawPlayFrame>().makeFrameThick();
    } else {
        debugLog("screenEdges object doesn't exist");
    }
    // The story may have been cut off while it was being typed, and the next showing must not
    // start with its remains.
    ZorbelStoryTextBox->get<Text>().text.clear();
    ZorbelStoryTextBox->setActive(true);
}

void keepPlayingThisLvl::onStart() {
    // With the bar already empty there is nothing to wait for, so the button and its label keep
    // the look they have.
    if (progressBar->value() <= 0) return;
    node().get<Button>().interactable = false;
    myTextObject->color = kWaitingLabel;
    startRoutine(changeColorOfKeepPlayingButton());
}

void keepPlayingThisLvl::onFrame() {
    if (progressBar->value() <= 0) node().get<Button>().interactable = true;
}

// Runs on its own clock, whereas the button's interactable follows the bar, so the two need not
// change together.
Routine keepPlayingThisLvl::changeColorOfKeepPlayingButton() {
    co_await seconds(1.5f);
    while (myTextObject->color != kReadyLabel) {
        Color& color = myTextObject->color;
        const float change = 0.06f * referenceFrames();
        // Each channel changes by a share of itself. With referenceFrames() at 1, red goes from
        // 0.68 to 0.7208 and green and blue to 0.6392; red is held at 1.
        color.r = std::min(color.r + change * color.r, 1.0f);
        color.g -= change * color.g;
        color.b -= change * color.b;
        co_await seconds(0.2f);
    }
}

void keepPlayingThisLvl::keepPlayinThisLvlBtnPressed() {
    game().playClick();
    game().Save();
    // Cleared before the panel is hidden, because onDisable reads it to decide about the black
    // hole's pull. It also keeps the button from being offered again at the next completion.
    level().keepPlayingThisLvlAvailable = false;
    level().keepPlayingThisLvlBtnPressed = true;
    myFader->get<endOfLevelFading>().undim();
    completePanelPanel->setActive(false);
    game().canDraw = true;
    level().finishedLvlAfterContinuingIt = false;
    world().find(tags::kPen)->get<SwipeTrail>().continueWhereILeftoff();
}

void completePanel2IntroLvl::OldOnEnable() {
    if (soundManager::sound) soundManager::sound->levelCompletedSFX();
    if (markPanel(true)) log("thereIsAPanelOnTheScreen is now True");
}

void completePanel2IntroLvl::OldOnDisable() {
    if (markPanel(false)) log("thereIsAPanelOnTheScreen is now False");
}

void completePanel2IntroLvl::onEnable() {
    if (const auto& sound = soundManager::sound) {
        // The mirror sound is stopped first, so that it does not run on under the completion
        // sound.
        sound->mirrorCreationSFXStop();
        sound->levelCompletedSFX();
    }
    log("I started the levelCompletedSFX from the completePanel2IntroLvl");
}

}  // namespace zorbel
