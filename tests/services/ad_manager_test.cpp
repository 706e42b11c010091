/*
 * Runs the ad manager inside a started game against local services and judges it by the calls
 * those record, the flags it sets and the items on screen. The tests steer it through consent and
 * device settings, the network switch and waiting, since the answer to a load arrives only after
 * some time. Order matters in them: cutting the network before or after a request decides whether
 * it is never made or is made and fails.
 */
#include "services/ad_manager.h"

#include <gmock/gmock.h>

#include "levels/level_state.h"
#include "state/text.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace zorbel {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr std::array kLoads{"loadBanner", "loadInterstitial", "loadRewarded"};
const json kNoExtras = json::object();
// The extra sent with a request when consent is missing; with consent the object stays empty.
const json kNotPersonalised{{"npa", "1"}};

class Ads : public GameTest {
protected:
    static AdManager& ads() { return *AdManager::Instance; }
    ServiceCalls calls() { return ServiceCalls{*play}; }
    void setOnline(bool online) { play->host().services().setOnline(online); }
    bool adIsOpen() { return play->item("closeAdBtn").has_value(); }

    /// The calls that a restart of the ad manager makes.
    ServiceCalls restart() {
        // Discards what was recorded so far, so that the returned list holds the restart's own
        // calls alone.
        calls();
        ads().reStartTheAdManager();
        return calls();
    }

    /// Loads a level and waits long enough for whatever was requested.
    void enterLevel(int number) {
        play->loadLevel(levelKey(1, number));
        play->wait(0.5f);
    }
};

TEST_F(Ads, ConsentReachesEveryNetworkAndEveryRequest) {
    start();
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        game().personalizedAds = consent;
        game().playerIsBelowAge16 = !consent;
        const ServiceCalls made = restart();

        // One answer travels in several forms: a refusal is false for one call, "0" for another, 2
        // for a third and a pair of strings for the last.
        const std::pair<const char*, json> forwarded[]{
            {"setAppLovinHasUserConsent", consent},
            {"setAppLovinAgeRestrictedUser", !consent},
            {"setTapjoyUserConsent", consent ? "1" : "0"},
            {"setEngineAdsGdprConsent", consent},
            {"updateVungleConsentStatus", consent ? 1 : 2},
            {"updateInMobiGdprConsent",
             {{"gdpr_consent_available", consent ? "true" : "false"}, {"gdpr", consent ? "1" : "0"}}},
        };
        for (const auto& [call, value] : forwarded)
            EXPECT_THAT(made.of(call, "value"), ElementsAre(value)) << call;
        for (const char* load : kLoads)
            EXPECT_THAT(made.of(load, "extras"), ElementsAre(consent ? kNoExtras : kNotPersonalised)) << load;
    }
}

TEST_F(Ads, TestDevicesAndTestingModeGetTheSampleUnits) {
    start();
    const AdUnits samples = options.settings.sampleAdUnits;
    EXPECT_THAT(restart().of("loadRewarded", "unit"), ElementsAre(options.settings.adUnits.rewarded));
    game().testingMode = true;
    EXPECT_THAT(restart().of("loadRewarded", "unit"), ElementsAre(samples.rewarded));

    game().personalizedAds = false;
    options.settings.testDeviceIDs = {"first", "second"};
    // The device's own id stands second and in upper case, so the first entry alone makes no
    // match.
    options.settings.testDeviceEngineIDs = {"other", toUpper(play->host().platform().device->uniqueId())};
    start();
    const ServiceCalls made = calls();
    EXPECT_THAT(made.of("loadBanner", "unit"), ElementsAre(samples.banner));
    EXPECT_THAT(made.of("loadInterstitial", "unit"), ElementsAre(samples.interstitial));
    // Only the banner's request names the test devices, and it alone goes without the extra.
    EXPECT_THAT(made.of("loadBanner", "testDevices"), ElementsAre(json(options.settings.testDeviceIDs)));
    EXPECT_THAT(made.of("loadBanner", "extras"), ElementsAre(kNoExtras));
    EXPECT_THAT(made.of("loadRewarded", "testDevices"), ElementsAre(json::array()));
    EXPECT_THAT(made.of("loadRewarded", "extras"), ElementsAre(kNotPersonalised));
}

TEST_F(Ads, MissingAdsAreRequestedEveryTenSecondsUntilAllAreLoaded) {
    // The time is absolute game time, while the count covers only the requests made since the
    // previous check.
    const auto expectLoadsBy = [&](float time, std::size_t count) {
        play->waitUntil([&] { return play->world().time.now() >= time; });
        const ServiceCalls made = calls();
        for (const char* load : kLoads) EXPECT_EQ(made.count(load), count) << load << " by " << time;
    };
    // Has to be set before the start, or the first requests would go out right then.
    options.host.offline = true;
    start();
    game().showDebugLog = true;

    expectLoadsBy(11, 0);  // the attempt at 10 s finds no network, and still counts
    setOnline(true);
    expectLoadsBy(19.9f, 0);
    expectLoadsBy(20.1f, 1);

    setOnline(false);  // the answers are still on their way, so all three fail
    expectLoadsBy(25, 0);
    EXPECT_EQ(logged("the network is unreachable"), 3);
    setOnline(true);
    // The attempts keep to their ten-second beat, so the one at 30 s makes up for the three
    // failures.
    expectLoadsBy(30.2f, 1);
    expectLoadsBy(55, 0);
}

TEST_F(Ads, AfterRestartsEachEventIsHandledOnce) {
    start();
    game().showDebugLog = true;
    // Handlers left attached from before this restart would log their lines twice.
    ads().reStartTheAdManager();
    play->wait(1);
    for (const char* line : {"RewardBasedVideoLoaded", "HandleAdLoaded", "Banner was loaded"})
        EXPECT_EQ(logged(line), 1) << line;

    // What the replaced banner and interstitial had asked for says nothing about the new ones.
    ads().reStartTheAdManager();
    setOnline(false);
    ads().reStartTheAdManager();
    setOnline(true);
    play->wait(1);
    EXPECT_FALSE(ads().bannerWasLoaded);
    EXPECT_FALSE(ads().iHaveInterstitialToShow);
    // Unlike the other two flags, this one outlasts a restart made without a network.
    EXPECT_TRUE(ads().rewardVideoAdWasLoadedThisLvl);

    ads().RequestRewardedVideo();
    setOnline(false);
    play->wait(1);
    EXPECT_FALSE(ads().rewardVideoAdWasLoadedThisLvl) << "a failed load withdraws the offer";
}

TEST_F(Ads, TheBannerShowsOnlyInALevelAndNeverAppearsInTheMiddleOfOne) {
    start();
    EXPECT_FALSE(play->item("bannerTitle"));

    // Restarting offline drops the banner from before the level, so that the next one can only
    // arrive while the level runs.
    setOnline(false);
    ads().reStartTheAdManager();
    enterLevel(2);
    setOnline(true);
    ASSERT_TRUE(play->waitUntil([] { return ads().bannerWasLoaded; }));
    EXPECT_FALSE(play->item("bannerTitle"));

    ads().showBanner();
    EXPECT_TRUE(play->item("bannerTitle"));
    EXPECT_EQ(ads().getBannerHeight(), 150);
    EXPECT_EQ(ads().ConvertPixelsToDP(150), 50);
    setOnline(false);
    ads().hideBanner();
    ads().showBanner();
    EXPECT_FALSE(play->item("bannerTitle"));
}

TEST_F(Ads, TheInterstitialChanceDoublesUntilOneShowsAndALevelShowsAtMostOne) {
    startInMenu();
    // Doubling from 0.025 gives 0.05, 0.1, 0.2, 0.4, 0.8 and then 1 once capped, so the seventh
    // level in a row is certain. The 21 levels from 2 to 22 thus show at least three, whatever the
    // random draws are.
    float chance = 0.025f;
    int shown = 0;
    for (int level = 2; level <= 22; ++level) {
        SCOPED_TRACE(level);
        enterLevel(level);
        ASSERT_FLOAT_EQ(LvlVarHolder::varHolder->lvlInterstitialProbability, chance);
        ads().doTheShowInterstitialMagic();
        if (!adIsOpen()) {
            chance = std::min(2 * chance, 1.0f);
            continue;
        }
        ++shown;
        chance = 0.025f;
        play->tapItem("closeAdBtn");
        // Waits for a fresh interstitial, and the next line makes the chance certain, so neither a
        // missing ad nor the draw can explain the refusal below.
        ASSERT_TRUE(play->waitUntil([] { return ads().iHaveInterstitialToShow; }, 1));
        LvlVarHolder::varHolder->lvlInterstitialProbability = 1;
        ads().doTheShowInterstitialMagic();
        ASSERT_FALSE(adIsOpen());
    }
    EXPECT_GE(shown, 3) << "every seventh level shows one for certain";
}

TEST_F(Ads, EvenACertainInterstitialSparesTheFirstLevelAndOneWithAVideo) {
    startInMenu();
    game().interstialProbability = 1;
    enterLevel(1);
    ads().doTheShowInterstitialMagic();
    EXPECT_FALSE(adIsOpen());
    EXPECT_EQ(game().interstialProbability, 1) << "it doubles no further";

    enterLevel(2);
    ads().showRewardVideo();
    // A video closed straight away still counts as shown in this level and keeps the interstitial
    // off.
    play->tapItem("closeAdBtn");
    ads().doTheShowInterstitialMagic();
    EXPECT_FALSE(adIsOpen());

    enterLevel(3);
    setOnline(false);  // one that is loaded needs no network
    ads().doTheShowInterstitialMagic();
    EXPECT_TRUE(play->tapItem("closeAdBtn"));

    // The ad shown in level 3 set the chance back to 0.025, and offline no other could load. A
    // pass with nothing to show leaves the chance undoubled.
    enterLevel(4);
    ads().doTheShowInterstitialMagic();
    EXPECT_FLOAT_EQ(game().interstialProbability, 0.025f) << "with none loaded, none was passed over";
}

TEST_F(Ads, AVideoRewardsOnceAndOnlyWhenWatchedToItsEnd) {
    start();
    int rewards = 0;
    // Counts the rewards at the ad service itself, apart from the manager's flags.
    play->host().platform().ads->rewardedVideo().attach({.rewarded = [&] { ++rewards; }});

    const float before = play->world().time.now();
    ads().showRewardVideo();
    play->wait(4.8f);
    EXPECT_EQ(play->world().time.now(), before) << "the game stands still beneath it";
    // At 4.8 s the video has not ended yet, whereas the 6 s wait further down outlasts it, and
    // there it goes away without a tap.
    play->tapItem("closeAdBtn");
    play->wait(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(ads().rewardVideoWasNOTWatchedCompletely);
    EXPECT_FALSE(ads().rewardVideoWasWatchedCompletely);

    ads().RequestRewardedVideo();
    ads().showRewardVideo();
    EXPECT_FALSE(ads().rewardVideoAdShowStarted) << "the next one has not loaded yet";

    play->wait(1);
    ads().showRewardVideo();
    EXPECT_FALSE(ads().rewardVideoWasNOTWatchedCompletely);
    play->wait(6);
    EXPECT_FALSE(adIsOpen());
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads().rewardVideoAdShowStarted && ads().rewardVideoWasWatchedCompletely);
}

}  // namespace
}  // namespace zorbel
