#pragma once

#include <memory>
#include <string>

#include "engine/scene/script.h"
#include "platform/ad_network.h"
#include "state/settings.h"

namespace zorbel {

/// Owns the banner, the interstitial and the rewarded video for the whole run. It loads them under the
/// player's consent and tries again for those that are missing. The network's events only set the flags
/// below, which the rest of the game polls.
class AdManager final : public Script {
public:
    static inline Ref<AdManager> Instance;

    bool bannerWasLoaded = false;
    /// A rewarded video is loaded. It stays set after a show, until the video's user clears it.
    bool rewardVideoAdWasLoadedThisLvl = false;
    bool rewardVideoAdShowStarted = false;
    bool rewardVideoWasWatchedCompletely = false;
    /// While it is set, the panels offer no further video.
    bool iAlreadyShowedAVideoRewardAdThisLvl = false;
    /// The video was closed. A complete viewing ends that way too, so test the watched flag first.
    bool rewardVideoWasNOTWatchedCompletely = false;
    /// An interstitial is loaded and not yet shown.
    bool iHaveInterstitialToShow = false;

    /// Sets everything up again, so that the networks learn of a change of consent.
    void reStartTheAdManager();

    /// Does nothing offline.
    void showBanner();
    void hideBanner();
    /// In pixels, as the network reports it.
    float getBannerHeight() const;
    float ConvertPixelsToDP(float pixels) const;

    /// Forgets the last viewing and, when online, loads a video.
    void RequestRewardedVideo();
    /// Does nothing unless the network holds a loaded video.
    void showRewardVideo();
    /// Clears the loaded, show-started, watched and already-shown flags of the rewarded video.
    void clearRewardVideoFlags();

    /// Decides whether the end of a level shows an interstitial. The chance doubles each time a loaded one
    /// is passed over, and falls back once one is shown. A level never shows two ads.
    void doTheShowInterstitialMagic();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void initializeTheAdMAnager();
    void RequestInterstitial();
    void showInterstitial();
    /// The banner's request.
    AdRequest GetAdRequest() const;
    /// Loads the banner, and shows it if `wanted` and this scene is a level; otherwise hides it.
    void loadBanner(bool wanted);
    bool online() const;

    AdHandlers bannerHandlers();
    AdHandlers interstitialHandlers();
    AdHandlers rewardedVideoHandlers();
    /// A handler that calls one of the operations below, for as long as the manager exists.
    template <class... Args>
    std::function<void(Args...)> handler(void (AdManager::*operation)(Args...));

    void HandleOnBannerLoaded();
    void HandleOnBannerFailedToLoad(std::string_view message);
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(std::string_view message);
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleInterstitialOnAdLoaded();
    void HandleInterstitialOnAdFailedToLoad(std::string_view message);
    void HandleInterstitialOnAdOpened();
    void HandleInterstitialOnAdClosed();
    void HandleInterstitialOnAdLeftApplication();

    AdUnits units_;
    std::unique_ptr<BannerAd> banner1;
    std::unique_ptr<InterstitialAd> interstitial1;
    /// The network's own; null before the first set-up.
    RewardedAd* reward1 = nullptr;
    /// The game time of the last set-up or retry.
    float lastAdLoadAttemptTime = 0;
    bool runningOnTestDevice = false;
};

}  // namespace zorbel
