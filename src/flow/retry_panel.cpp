/*
 * Sets up the panels that follow a failed run. Enabling the main panel writes the title, switches
 * the sounds over, covers the level and arranges the buttons; the skip offer runs as a routine,
 * because it may wait before it shows. What is offered follows from the level's state, the game
 * state, the ad manager and the connection. The second introduction's panel shares only `canUndo`
 * and `arrange`, and takes its bounces from a display instead of the game state.
 */
#include "flow/retry_panel.h"

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/failure_title.h"
#include "levels/level_state.h"
#include "platform/device.h"
#include "play/counters.h"
#include "services/ad_manager.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

constexpr int kFailuresBeforeSkip = 5;
constexpr int kBouncesBeforeUndo = 6;

/// There are bounces enough to go back to, and no video has been spent on this level.
bool canUndo(int reflections) {
    // The comparison is strict: if the last incarnation came at 10 reflections, 16 are not enough
    // and 17 are.
    return reflections > game().reflectionsAtLastIncarnation + kBouncesBeforeUndo &&
           !AdManager::Instance->iAlreadyShowedAVideoRewardAdThisLvl;
}

}  // namespace

// Sets each position in both cases, so it can be called at every showing, whatever the last one
// left behind.
void RetryButtons::arrange(bool withUndo) const {
    replayLast5Btn->setActive(withUndo);
    moveTo(*mainMenuBtn, {-3.814697f, withUndo ? 30.74f : 25.5f});
    moveTo(*replayLast5Btn, {4.22f, -48});
    moveTo(*retryBtn, {0, withUndo ? -132 : -70});
}

void RetryPanelOnEnable::onEnable() {
    doTheTitle();
    if (const auto& sound = soundManager::sound) {
        sound->missionFailedSFX();
        sound->mirrorCreationSFXStop();
    }
    coverLevel();
    offerUndo();
    startRoutine(doSkipLevelMagic());
    if (level().randomFastMirror) level().nextBounceFast = false;

    // Checked last, after the level has been covered, so that `onDisable` has a cover to take away
    // when the panel hides itself.
    if (completePanel->active()) {
        debugLog(
            "The complete panel was on the screen when the retry panel was set up, so that hides itself");
        node().setActive(false);
    }
}

// Runs from `onStart` as well as from `onEnable`, so it must only overwrite the title and never
// add to it.
void RetryPanelOnEnable::doTheTitle() {
    const FailureTitle title = failureTitle(
        level(), {.inBlackHole = level().playerHitTheBlackHole,
                  .outOfTime = level().playerRanOutOfTime,
                  .mirrors = CountingMirrors->get<countingMirrors>().getTheNumberOfMirrors(),
                  .vertices = CountingVertices->get<countingVertices>().getTheNumberOfVertices()});
    myFailText->text = title.text;
    myFailText->style.size = title.fontSize;
}

void RetryPanelOnEnable::offerUndo() {
    // A level without a gate passes; one with a gate needs at least 1 of its life left.
    const bool gateLvlShowRedoLast5 = !level().levelHasGate || level().gateLife >= 1;
    const bool offered =
        canUndo(game().handDrawnReflections) && !level().keepPlayingThisLvlBtnPressed && gateLvlShowRedoLast5;
    const bool online = platform().device->online();
    // Online, the undo also needs a loaded video. Offline, it is shown without one, but greyed out
    // and not pressable, with the missing connection as its label.
    arrange(offered && (!online || AdManager::Instance->rewardVideoAdWasLoadedThisLvl));
    if (offered && !online) moveTo(*retryBtn, {0, -135});

    replayLast5Btn->get<Button>().interactable = online;
    Text& label = replayLast5Btn->getBelow<Text>();
    label.text = online ? "Undo last 5" : "Undo last 5\n-no connection-";
    label.color = online ? Color{1, 0, 0, 1} : Color{0.53f, 0.53f, 0.53f, 1};

    Image& symbol = symbolForReplay5->get<Image>();
    symbol.picture = adVideoSymbol;
    symbol.color = online ? Color{0.062f, 0.43f, 0.8f, 1} : Color{1, 0, 0, 0.32f};
    UiRect& place = symbolForReplay5->get<UiRect>();
    place.setSize({62.59f, 41.91f});
    place.anchoredPosition.x = -168;
    diamondPriceOfRedo5->setEnabled(false);
    diamondPriceOfRedo5->text = "000";
}

Routine RetryPanelOnEnable::doSkipLevelMagic() {
    // An offer left from an earlier showing must not stand while the failures are counted.
    skipLevelPanel->setActive(false);
    skipLevelPanel->get<Animator>().setEnabled(false);
    skipLevelPrice->setNumber(level().diamondPriceOfSkipLevel);

    auto& count = game().retryCount;
    const std::string key{keyCharacters(game().theLevel, 0, 5)};
    // Another level restarts the count at 1. So does each failure on a level that can't be
    // skipped, which therefore never gets further.
    if (key != count.zeLevel || !level().levelCanBeSkipped) {
        count = {key, 1};
        debugLog("I changed it to: retryCount.zeLevel ={}, retryCount.timesItWasShown={}", count.zeLevel,
                 count.timesItWasShown);
        co_return;
    }
    debugLog(
        "retryCount.zeLevel is now: {}, retryCount.timesItWasShown is now {}. "
        "Incrementing retryCount.timesItWasShown",
        count.zeLevel, count.timesItWasShown);
    // The first failure stored 1 above; the next three make it 2, 3 and 4 and stop here, and the
    // fifth goes on.
    if (++count.timesItWasShown < kFailuresBeforeSkip) co_return;

    co_await seconds(0.3f);
    skipLevelPanel->setActive(true);
    skipLevelPanel->get<Animator>().setEnabled(true);
    debugLog("Showing the 'Skip this level' option");
}

// A display that holds no number counts as 0 bounces. Unlike the other panel, this one wants a
// loaded video whether or not there is a connection.
void RetryPanelOnEnable2IntroLvl::onEnable() {
    arrange(canUndo(parseInt(nrBounces->text).value_or(0)) &&
            AdManager::Instance->rewardVideoAdWasLoadedThisLvl);
    markPanel(true);
}

}  // namespace zorbel
