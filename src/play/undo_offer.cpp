/*
 * Checks the ad flags each frame: a video watched to its end closes the retry panel and has the
 * pen's SwipeTrail take the Zorbel back, while one merely started removes the undo button and
 * rearranges the rest.
 */
#include "play/undo_offer.h"

#include "flow/retry_panel.h"
#include "play/swipe_trail.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {

void redoLast5Bounces::onStart() {
    AdManager::Instance->clearRewardVideoFlags();
    game().imCapturingPastZorbel = true;
    game().reflectionsAtLastIncarnation = game().handDrawnReflections = 0;
}

void redoLast5Bounces::showRewardVideo() {
    game().playClick();
    AdManager::Instance->showRewardVideo();
    // Lets onFrame act on the new video; once set, the flag prevents a second undo should the ad
    // flags stay raised.
    alreadyRedone5 = false;
}

void redoLast5Bounces::onFrame() {
    // The complete panel's video raises the same flags.
    const AdManager& ads = *AdManager::Instance;
    if (alreadyRedone5 || !ads.rewardVideoAdShowStarted || completePanel->active()) return;

    if (ads.rewardVideoWasWatchedCompletely) {
        alreadyRedone5 = true;
        debugLog("I'm calling the swipeTrail.moveZorbel5BouncesBack from the redLast5Button script");
        retryPanel->setActive(false);
        world().find(tags::kPen)->get<SwipeTrail>().moveZorbel5BouncesBack();
    } else if (replayLast5Btn->active()) {
        startRoutine(rearrangeRetryPanelWithoutRedo5());
    }
}

Routine redoLast5Bounces::rearrangeRetryPanelWithoutRedo5() {
    // Hidden before the wait, since onFrame starts this routine only while the button is active.
    replayLast5Btn->setActive(false);
    co_await seconds(0.8f);
    RetryButtons{mainMenuBtn, replayLast5Btn, retryBtn}.arrange(false);
}

}  // namespace zorbel
