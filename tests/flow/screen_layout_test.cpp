/*
 * Starts levels on chosen screens and checks where the panels, the parts of the bottom bar and the
 * catcher of particles end up, and what the layout's diagnostic helpers report. A screen goes into
 * `options` before the level starts, so a test that compares shapes starts the level anew for each
 * one. World positions are turned into pixels through `toScreen`, which lets them be compared with
 * the panels' rectangles.
 */
#include "flow/screen_layout.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "engine/ui/ui_rect.h"
#include "objects/object_manager.h"
#include "support/fake_phone.h"
#include "support/objects_test.h"

namespace zorbel {
namespace {

using ScreenLayout = ObjectsTest;

TEST_F(ScreenLayout, TheBandsHangBelowTheBannerInsideANarrowSafeArea) {
    options.host.screen = {{1080, 2340}, 480, {{120, 100}, {840, 2150}}};
    startInLevel(kFirstLevel);
    const auto& layout = the<ScreenLayoutMgr>();
    EXPECT_NEAR(layout.safeAreaPanel->screenRect().size.x, 840, 0.01f);
    // The mask is measured against the full width of 1080 and not the safe 840, so it comes to
    // 1404 pixels and covers the strips at both sides.
    EXPECT_NEAR(layout.maskPanelUp->screenRect().size.x, 1.3f * 1080, 0.01f);
    // Below the notch come 150 pixels of banner, and then 4.5 and 1.7 percent of the 2000 that are left.
    EXPECT_NEAR(play->toScreen(game().p2).y, 2250 - 150 - 90 - 34, 0.01f);
    EXPECT_NEAR(layout.bottomEmptyPanel->screenRect().bottom(), 100, 0.01f);
}

TEST_F(ScreenLayout, TheBottomPanelIsSizedByWhetherTheScreenIsTwiceAsTallAsWide) {
    // The two heights lie one pixel apart around twice the width of 1080, and exactly twice
    // already counts as tall.
    for (const float height : {2159.0f, 2160.0f}) {
        options.host.screen = {{1080, height}, 480, {{}, {1080, height}}};
        startInLevel(kFirstLevel);
        const auto& manager = the<LvlObjectManager>();
        const auto share = [&](const Ref<Node>& element) {
            return element->get<UiRect>().height() / manager.bottomPanel->get<UiRect>().height();
        };
        EXPECT_FLOAT_EQ(share(manager.bottomPanelSymbol), height == 2160 ? 0.99f : 0.75f);
        // Two truth values are compared: the button must have the share 0.53 on the shorter screen
        // and some other share on the taller one.
        EXPECT_EQ(std::abs(share(manager.myGarbageButton) - 0.53f) < 1e-5f, height == 2159);
    }
}

TEST_F(ScreenLayout, TheParticleCatcherLinesAVisibleFrameUnlessThereIsABlackHole) {
    const std::pair<std::string, bool> cases[] = {
        {std::string{kFirstLevel}, true},
        {firstLevelWhere([](const LevelConfig& c) { return !c.bordersVisible && !c.levelHasBlackHole; }),
         false},
        {firstLevelWhere([](const LevelConfig& c) { return c.bordersVisible && c.levelHasBlackHole; }),
         false}};
    for (const auto& [key, catches] : cases) {
        launchLevel(key);
        const auto& catcher = the<LvlObjectManager>().particle_catcher->get<EdgeCollider>();
        EXPECT_EQ(catcher.live(), catches) << key;
        // The outline follows the play area's corners even where the catcher is switched off.
        EXPECT_EQ(catcher.points.at(2), Vec2{game().p3});
    }
}

TEST_F(ScreenLayout, ItsDiagnosticsAskThePhoneLogCornersAndDrawLines) {
    FakePhone phone;
    phone.numbers = {{"made.xdpi", 400}, {"made.ydpi", 410}};
    // The fake phone is handed over before the start so that the layout finds it when asked. The
    // density is then the mean of both axes, (400 + 410) / 2 = 405.
    hooks.adjustPlatform = [&](Platform& platform) { platform.phone = &phone; };
    startInLevel(kFirstLevel);
    auto& layout = the<ScreenLayoutMgr>();
    EXPECT_EQ(layout.GetDPI(), 405);
    EXPECT_EQ(phone.calls.back(), "getDefaultDisplay().getMetrics made");

    layout.DisplayLocalCorners(*layout.bannerPanel);
    EXPECT_EQ(logged("World Corner Top Left : (-360.0, 20.0)"), 1);

    const Line& line = layout.DrawLine({1, 2}, {3, 4}, kWhite, 0.1f).get<Line>();
    EXPECT_TRUE(line.live());
    EXPECT_THAT(line.points, testing::ElementsAre(Vec2{1, 2}, Vec2{3, 4}));
}

}  // namespace
}  // namespace zorbel
