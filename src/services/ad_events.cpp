// What the ad manager does with the network's events.

#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {

// The argument types are deduced from the member function, so one template serves events with and
// without a message. Each handler holds a Ref and tests it on every call, so an event that arrives
// after the manager is destroyed does nothing. The template's body is visible only in this source
// file, so the functions that build handlers belong here too.
template <class... Args>
std::function<void(Args...)> AdManager::handler(void (AdManager::*operation)(Args...)) {
    return [self = Ref<AdManager>{this}, operation](Args... args) {
        if (self) ((*self).*operation)(args...);
    };
}

AdHandlers AdManager::bannerHandlers() {
    return {.loaded = handler(&AdManager::HandleOnBannerLoaded),
            .failedToLoad = handler(&AdManager::HandleOnBannerFailedToLoad)};
}

// These are attached once, at the first set-up, because the network's video object outlives a
// restart of the manager.
AdHandlers AdManager::rewardedVideoHandlers() {
    return {.loaded = handler(&AdManager::HandleRewardBasedVideoLoaded),
            .failedToLoad = handler(&AdManager::HandleRewardBasedVideoFailedToLoad),
            .rewarded = handler(&AdManager::HandleRewardBasedVideoRewarded),
            .closed = handler(&AdManager::HandleRewardBasedVideoClosed)};
}

// Only the two load events change state; the other three are logged.
AdHandlers AdManager::interstitialHandlers() {
    return {.loaded = handler(&AdManager::HandleInterstitialOnAdLoaded),
            .failedToLoad = handler(&AdManager::HandleInterstitialOnAdFailedToLoad),
            .opening = handler(&AdManager::HandleInterstitialOnAdOpened),
            .closed = handler(&AdManager::HandleInterstitialOnAdClosed),
            .leavingApplication = handler(&AdManager::HandleInterstitialOnAdLeftApplication)};
}

void AdManager::HandleOnBannerLoaded() {
    // This ends the retries in onFrame. It does not show the banner, which loadBanner has already
    // shown or hidden.
    bannerWasLoaded = true;
    debugLog("AdManager: Banner was loaded succcessfully");
}

void AdManager::HandleOnBannerFailedToLoad(std::string_view message) {
    // A cleared flag is the whole retry request: onFrame loads again once its interval has passed.
    bannerWasLoaded = false;
    debugLog("AdManager:Banner failed to load with message:{}", message);
}

void AdManager::HandleRewardBasedVideoLoaded() {
    rewardVideoAdWasLoadedThisLvl = true;
    debugLog("Admanager: RewardBasedVideoLoaded event received");
}

void AdManager::HandleRewardBasedVideoFailedToLoad(std::string_view message) {
    rewardVideoAdWasLoadedThisLvl = false;
    debugLog("Admanager: HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
}

void AdManager::HandleRewardBasedVideoRewarded() {
    // Runs only when the reward is earned, so the watched flag tells a full viewing from an
    // abandoned one.
    rewardVideoWasNOTWatchedCompletely = false;
    rewardVideoWasWatchedCompletely = true;
}

void AdManager::HandleRewardBasedVideoClosed() {
    // After a full viewing both flags are true, since the reward set the watched flag and closing
    // sets this one. After an early close only this one is true.
    rewardVideoWasNOTWatchedCompletely = true;
}

void AdManager::HandleInterstitialOnAdLoaded() {
    iHaveInterstitialToShow = true;
    debugLog("Admanager: HandleAdLoaded event received");
}

void AdManager::HandleInterstitialOnAdFailedToLoad(std::string_view message) {
    iHaveInterstitialToShow = false;
    debugLog("Admanager: HandleFailedToReceiveAd event received with message: {}", message);
}

void AdManager::HandleInterstitialOnAdOpened() {
    debugLog("Admanager: HandleAdOpened event received");
}

void AdManager::HandleInterstitialOnAdClosed() {
    debugLog("Admanager: HandleAdClosed event received");
}

void AdManager::HandleInterstitialOnAdLeftApplication() {
    debugLog("Admanager: HandleAdLeftApplication event received");
}

}  // namespace zorbel
