#include <gtest/gtest.h>

#include "engine/scene/analytics_tracker.h"
#include "platform/game_services.h"
#include "services/ad_manager.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace zorbel {
namespace {

using LocalStandIns = GameTest;

TEST_F(LocalStandIns, APageClosesByAWholeTapOnItsButtonOrTheBackKeyWhichTheGameNeverSees) {
    startInMenu();
    AdManager::Instance->showRewardVideo();
    const Vec2 button = play->item("closeAdBtn").value().rect.center();
    const Vec2 elsewhere{500, 900};
    // One swipe ends on the button and the other starts on it. Neither may close the page, since a
    // tap must both begin and end there.
    play->swipe(elsewhere, button, 3);
    play->swipe(button, elsewhere, 3);
    ASSERT_TRUE(play->item("closeAdBtn"));
    play->back();
    play->step(2);
    ASSERT_TRUE(play->item("closeAdBtn")) << "a back before the page has been seen";

    play->pressBack();
    play->wait(1);
    EXPECT_FALSE(play->item("closeAdBtn"));
    // A quitting game would mean that the back key had reached it as well as the page.
    EXPECT_FALSE(play->world().quitting());
}

TEST_F(LocalStandIns, EverythingShownLiesInTheSafeArea) {
    // A safe area is an origin and a size: the last one runs from x 30 to 720 and from y 0 to
    // 1200.
    for (const Screen& screen : {Screen{{1080, 2340}, 480, {{0, 60}, {1080, 2170}}},
                                 Screen{{1536, 2048}, 264, {{0, 0}, {1536, 2048}}},
                                 Screen{{720, 1280}, 480, {{30, 0}, {690, 1200}}}}) {
        options.host.screen = screen;
        start();
        const Platform& platform = play->host().platform();
        const auto interstitial = platform.ads->createInterstitial("unit");
        interstitial->load({});
        play->wait(1);

        const std::function<void()> shows[]{
            [] { AdManager::Instance->showBanner(); },
            [] { AdManager::Instance->showRewardVideo(); },
            [&] { interstitial->show(); },
            [&] { platform.gameServices->showLeaderboard("board"); },
        };
        for (const auto& show : shows) {
            show();
            const std::vector<UiItem> items = platform.systemUi->items();
            // Without this, a page that showed nothing would pass, as the loop below would have
            // nothing to check.
            ASSERT_FALSE(items.empty());
            for (const UiItem& item : items) {
                EXPECT_TRUE(screen.safeArea.contains(item.rect.origin) &&
                            screen.safeArea.contains(item.rect.origin + item.rect.size))
                    << item.name << " on a screen " << screen.size.x << " wide";
            }
            // Both ways of closing are used after each show, whichever it was, so the next one's
            // items are not mixed with these.
            AdManager::Instance->hideBanner();
            play->back();
            play->step();
        }
    }
}

TEST_F(LocalStandIns, NoAnalyticsEventIsTakenWithoutConsent) {
    // The round with consent proves that the event does get through, so the count of 0 in the
    // other is not for want of a trigger.
    for (const bool consent : {false, true}) {
        startInMenu([&](singleton& state) { state.collectAnalytics = consent; });
        // A tracker made after the consent was applied is enabled, so only the service's switch stops it.
        Node& tracker = play->world().spawn([](Node& node) { node.add<AnalyticsTracker>("event"); });
        tracker.get<AnalyticsTracker>().trigger("detail");
        EXPECT_EQ(ServiceCalls{*play}.count("analyticsEvent"), consent ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zorbel
