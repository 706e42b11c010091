/*
 * Sets up the ads and keeps them loaded. One instance survives scene changes: onStart chooses the
 * ad units and passes on the consent, then requests the ads, and onFrame repeats the requests
 * whose loaded flags are still false. The flags are the meeting point, since the event handlers
 * write them while onFrame and the show methods act on them. A restart runs the same set-up again
 * with the current settings.
 */
#include "services/ad_manager.h"

#include <algorithm>

#include "levels/level_state.h"
#include "platform/device.h"
#include "platform/mediation.h"
#include "platform/screen.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

/// Game seconds between two attempts to load the ads that are missing.
constexpr float kRetryInterval = 10;

// The id is lowered once and compared without regard to case against both lists. If both are
// empty, the device is not a test device.
bool isTestDevice(std::string_view id, const Settings& settings) {
    const auto same = [lowered = toLower(id)](const std::string& entry) { return toLower(entry) == lowered; };
    return std::ranges::any_of(settings.testDeviceEngineIDs, same) ||
           std::ranges::any_of(settings.testDeviceIDs, same);
}

void forwardConsent(Mediation& networks, bool consent, bool belowAge) {
    using enum Mediation::VungleConsent;
    networks.initializeAppLovin();
    networks.setAppLovinHasUserConsent(consent);
    networks.setAppLovinAgeRestrictedUser(belowAge);
    networks.setTapjoyUserConsent(consent ? "1" : "0");
    networks.setEngineAdsGdprConsent(consent);
    networks.updateVungleConsentStatus(consent ? Accepted : Denied);
    networks.updateInMobiGdprConsent(
        {{"gdpr_consent_available", consent ? "true" : "false"}, {"gdpr", consent ? "1" : "0"}});
}

/// Asks for non-personalised ads unless the player consents.
AdRequest requestUnderConsent() {
    AdRequest request;
    if (!game().personalizedAds) request.extras.emplace("npa", "1");
    return request;
}

void markAdWatched() {
    // The second introduction offers a video too, and has no level state.
    if (LvlVarHolder::varHolder) LvlVarHolder::varHolder->anAdWasWatchedThisLevel = true;
}

}  // namespace

void AdManager::onCreate() {
    debugLog("AdManager: the ad manager is being created");
    // The first manager wins. One created by a later scene load removes its own node and leaves
    // the instance untouched.
    if (Instance) return node().destroy();
    debugLog("AdManager: no ad manager existed yet, so this one survives scene loads");
    Instance = this;
    node().keepAcrossScenes();
}

void AdManager::onStart() {
    // Only the registered instance may set up the networks; onFrame makes the same check before it
    // requests anything.
    if (Instance.get() != this) return;
    const std::string id = platform().device->uniqueId();
    runningOnTestDevice = isTestDevice(id, game().settings);
    debugLog("AdManager SystemInfo.deviceUniqueIdentifier={} runningOnTestDevice is {}", id,
             trueOrFalse(runningOnTestDevice));
    initializeTheAdMAnager();
}

void AdManager::onFrame() {
    if (Instance.get() != this) return;
    if (bannerWasLoaded && rewardVideoAdWasLoadedThisLvl && iHaveInterstitialToShow) return;
    if (now() - lastAdLoadAttemptTime < kRetryInterval) return;
    // The time is noted before the network check, so an offline attempt also uses up the interval.
    // One made at second 30 without a connection is followed by the next at 40 or later.
    lastAdLoadAttemptTime = now();
    if (!online()) return;

    // A banner that comes late waits for the next level rather than appear in the middle of this one.
    if (!bannerWasLoaded) loadBanner(false);
    if (!rewardVideoAdWasLoadedThisLvl) RequestRewardedVideo();
    if (!iHaveInterstitialToShow) RequestInterstitial();
}

void AdManager::reStartTheAdManager() {
    debugLog("Reinitializing the AdManager...");
    initializeTheAdMAnager();
    debugLog("Completed reinitializing the AdManager...");
}

void AdManager::initializeTheAdMAnager() {
    const Settings& settings = game().settings;
    AdNetwork& network = *platform().ads;
    // Either testing mode or a test device is enough to select the sample units.
    units_ = game().testingMode || runningOnTestDevice ? settings.sampleAdUnits : settings.adUnits;
    forwardConsent(network.mediation(), game().personalizedAds, game().playerIsBelowAge16);

    debugLog("AdManager: Creating new banner and interstitial now");
    network.initialize(settings.AndroidGMobileAppID);
    // Assigning the new banner destroys the one from an earlier set-up, so its loaded flag has to
    // start again from false.
    banner1 = network.createTopBanner(units_.banner);
    bannerWasLoaded = false;

    interstitial1 = network.createInterstitial(units_.interstitial);
    // The handlers are in place and the flag is reset before the request, so that its result is
    // what the flag ends up with.
    interstitial1->attach(interstitialHandlers());
    iHaveInterstitialToShow = false;
    RequestInterstitial();

    // The shared video keeps its handlers across restarts.
    if (!reward1) {
        reward1 = &network.rewardedVideo();
        reward1->attach(rewardedVideoHandlers());
    }

    if (online()) {
        RequestRewardedVideo();
        debugLog("AdManager: Loading the banner ad now");
        loadBanner(true);
    }
    // Starts the retry interval afresh, so that onFrame does not at once repeat the requests made
    // above.
    lastAdLoadAttemptTime = now();
    banner1->attach(bannerHandlers());
}

bool AdManager::online() const {
    return platform().device->online();
}

AdRequest AdManager::GetAdRequest() const {
    if (runningOnTestDevice) return {.testDevices = game().settings.testDeviceIDs};
    return requestUnderConsent();
}

void AdManager::loadBanner(bool wanted) {
    banner1->load(GetAdRequest());
    // The set-up passes true, which shows the banner on a level and hides it elsewhere. Retries
    // pass false and hide it in every scene.
    if (wanted && world().sceneName() == scenes::kLevel)
        showBanner();
    else
        hideBanner();
}

void AdManager::showBanner() {
    // The banner is null until the first set-up, so showing and hiding check for it.
    if (!banner1 || !online()) return;
    debugLog("AdManager: showing the banner now");
    banner1->show();
}

void AdManager::hideBanner() {
    if (!banner1) return;
    debugLog("AdManager: Hiding the banner now");
    banner1->hide();
}

// Requires a completed set-up, because the banner is read without a check for null.
float AdManager::getBannerHeight() const {
    const float height = banner1->heightInPixels();
    debugLog("AdManager: the banner height in pixels is {}", height);
    return height;
}

float AdManager::ConvertPixelsToDP(float pixels) const {
    // For example, 150 pixels on a screen with 3 pixels to a dp are 50 dp.
    return pixels / platform().screen->pixelsPerDp();
}

void AdManager::RequestRewardedVideo() {
    // The viewing is forgotten even when offline, so read the watched flag before asking for the
    // next video. The loaded flag is left to the network's events.
    rewardVideoAdShowStarted = false;
    rewardVideoWasWatchedCompletely = false;
    if (online()) reward1->load(requestUnderConsent(), units_.rewarded);
}

void AdManager::showRewardVideo() {
    // Asks the network rather than the loaded flag, which stays set after a video has been shown.
    if (!reward1->isLoaded()) return;
    rewardVideoAdShowStarted = true;
    iAlreadyShowedAVideoRewardAdThisLvl = true;
    // All flags are set before the show, so that they cannot overwrite what its reward and close
    // events report.
    rewardVideoWasNOTWatchedCompletely = false;
    reward1->show();
    markAdWatched();
}

void AdManager::clearRewardVideoFlags() {
    rewardVideoAdShowStarted = false;
    rewardVideoWasWatchedCompletely = false;
    // Clearing this flag is also what makes onFrame request a new video.
    rewardVideoAdWasLoadedThisLvl = false;
    iAlreadyShowedAVideoRewardAdThisLvl = false;
}

void AdManager::RequestInterstitial() {
    // The ad unit was fixed when the interstitial was created, whereas the rewarded video is given
    // its unit at each load.
    if (online()) interstitial1->load(requestUnderConsent());
}

void AdManager::showInterstitial() {
    interstitial1->show();
    markAdWatched();
}

void AdManager::doTheShowInterstitialMagic() {
    if (!iHaveInterstitialToShow) {
        RequestInterstitial();
        debugLog("Admanager: Couldn't show interstitial as no interstitial was available to show");
        return;
    }
    const LvlVarHolder* level = LvlVarHolder::varHolder.get();
    // Scenes without level state show no interstitial here, nor does a level in which an ad of
    // either kind was already watched.
    if (!level || level->anAdWasWatchedThisLevel) return;

    // A reference, so the changes below are written straight into the game's state and outlast
    // this level.
    float& probability = game().interstialProbability;
    const float randomNr = random().unit();
    // The draw is compared with the level's own chance, while the game's value is what gets
    // doubled. From 0.3 that value goes to 0.6 and then to 1, where the clamp stops 1.2. A value
    // of 0 stays 0.
    if (randomNr > level->lvlInterstitialProbability) {
        probability = std::clamp(2 * probability, 0.0f, 1.0f);
        debugLog("Admanager: Interstitial not shown this time, the interstitial probabilty is now: {}",
                 probability);
        return;
    }

    debugLog("Admanager: Interstitial: randomNr={}", randomNr);
    debugLog("Admanager: Interstitial: LvlVarHolder.varHolder.lvlInterstitialProbability={}",
             level->lvlInterstitialProbability);
    debugLog("Admanager: Interstitial: singleton.single.initialInterstialProbability={}",
             game().initialInterstialProbability);
    debugLog("Admanager: Interstitial: showing Interstitial");
    showInterstitial();
    probability = game().initialInterstialProbability;
    // No event clears this flag after a show, so it is cleared here before the next interstitial
    // is requested.
    iHaveInterstitialToShow = false;
    RequestInterstitial();
}

}  // namespace zorbel
