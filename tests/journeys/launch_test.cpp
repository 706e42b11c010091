#include <algorithm>

#include "engine/render/line.h"
#include "play/counters.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

using Launch = LevelTest;

TEST_F(Launch, TapsShowTheTextsRevealThePlayAreaAndLaunch) {
    startInLevel(levelKey(1, 2));
    const auto& frame = play->world().findComponents<Line>();
    const auto frameIsDrawn = [&] {
        return std::ranges::any_of(frame, [](const Line* line) { return line->points.size() == 6; });
    };
    EXPECT_EQ(game().lastLevelPlayed->levelName, levelKey(1, 2));

    for (const auto& intro : level().introText) {
        EXPECT_FALSE(frameIsDrawn());
        tapZorbel();
        play->wait(6);
        EXPECT_EQ(textOf("missionText"), intro.text);
    }
    EXPECT_TRUE(frameIsDrawn());
    EXPECT_FALSE(play->item("slowBtn")->interactable);
    drawMirror({-1, 1}, {1, 1});
    EXPECT_TRUE(mirror().empty());

    tapZorbel();
    play->wait(0.35f);
    EXPECT_EQ(zorbelVelocity(), Vec2{});
    play->wait(0.3f);
    EXPECT_NEAR(glm::length(zorbelVelocity()), static_cast<float>(level().speedAtLvlStart) / 15, 1e-3);
    EXPECT_EQ(textOf("missionText"), "");
    EXPECT_TRUE(play->item("slowBtn")->interactable);

    EXPECT_TRUE(bounce(3));
    EXPECT_EQ(game().thisLevelReflections, 3);
    EXPECT_TRUE(playUntilPanel());
}

TEST_F(Launch, FollowsTheLevelsDirectionRule) {
    const struct {
        bool LevelConfig::*rule;
        bool (*holds)(Vec2);
    } cases[]{
        {&LevelConfig::ZorbelGoesOnlyUp, [](Vec2 v) { return v.y >= 0; }},
        {&LevelConfig::ZorbelGoesOnlyUpOrDown, [](Vec2 v) { return std::abs(v.x) * 3 <= std::abs(v.y); }},
        {&LevelConfig::ZorbelGoesOnlyStraightDown, [](Vec2 v) { return v.x == 0 && v.y < 0; }},
    };
    startInMenu();
    for (const auto& c : cases) {
        const std::string key = firstLevelWhere([&](const LevelConfig& config) { return config.*c.rule; });
        for (int run = 0; run < 5; ++run) {
            play->loadLevel(key);
            play->wait(2.2f);
            launch();
            EXPECT_TRUE(c.holds(zorbelVelocity())) << key;
        }
    }
}

TEST_F(Launch, ATapBesideTheZorbelLaunchesItAndCostsNoMirror) {
    startInLevel(firstLevelWhere([](const LevelConfig& config) { return config.levelHasMirrorCount; }));
    for (std::size_t tap = 0; tap <= level().introText.size(); ++tap) play->tap(play->toScreen({0.4f, 0}));
    play->wait(0.7f);
    EXPECT_NE(zorbelVelocity(), Vec2{});
    EXPECT_EQ(countingMirrors::countMirr->getTheNumberOfMirrors(), 0);
}

TEST_F(Launch, AMirrorDrawnJustBeforeItCountsOnce) {
    startInLevel(firstLevelWhere([](const LevelConfig& config) { return config.levelHasMirrorCount; }));
    while (level().canClickOnZorbel) tapZorbel();
    drawMirror({-1, 2}, {1, 2});
    play->wait(0.7f);
    EXPECT_EQ(countingMirrors::countMirr->getTheNumberOfMirrors(), 1);
    EXPECT_FALSE(game().canDraw);
}

}  // namespace
}  // namespace zorbel
