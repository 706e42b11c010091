/*
 * Starts levels, taps the Zorbel through the introduction texts and checks what the launch that
 * follows does. The tests cover the revealed frame, the delay before movement, the launch
 * direction, the mirror count and the skin. Taps come in a fixed order: one for each text, then
 * one more that launches. Levels are mostly picked by a flag in their configuration rather than by
 * number, so the checks follow the data.
 */
#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "play/counters.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

using Launch = LevelTest;

TEST_F(Launch, TapsShowTheTextsRevealThePlayAreaAndLaunch) {
    startInLevel(levelKey(1, 2));
    const auto& frame = play->world().findComponents<Line>();
    // Reads the points anew at each call, so one lookup serves both before and after the reveal. A
    // line with six points counts as the drawn frame.
    const auto frameIsDrawn = [&] {
        return std::ranges::any_of(frame, [](const Line* line) { return line->points.size() == 6; });
    };
    EXPECT_EQ(game().lastLevelPlayed->levelName, levelKey(1, 2));

    // The frame must be absent before every one of these taps and present after the loop, so it is
    // the last text's tap that reveals it. With two texts it is checked absent before taps one and
    // two.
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
    // The launch is delayed: at 0.35 s after the tap the Zorbel must still rest, and at 0.65 s it
    // must have its full starting speed.
    play->wait(0.35f);
    EXPECT_EQ(zorbelVelocity(), Vec2{});
    play->wait(0.3f);
    EXPECT_NEAR(glm::length(zorbelVelocity()), static_cast<float>(level().speedAtLvlStart) / kUnitSpeed,
                1e-3);
    EXPECT_EQ(textOf("missionText"), "");
    EXPECT_TRUE(play->item("slowBtn")->interactable);

    EXPECT_TRUE(bounce(3));
    EXPECT_EQ(game().thisLevelReflections, 3);
    EXPECT_TRUE(playUntilPanel());
}

TEST_F(Launch, FollowsTheLevelsDirectionRule) {
    // Pairs a configuration flag with a test on the launch velocity. For up-or-down, (1, 3) passes
    // because 1 * 3 <= 3, while (2, 3) fails because 6 > 3.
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
        // Five launches for each rule, so a direction that happens to fit once is not enough.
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
    const Vec2 beside = play->toScreen({0.4f, 0});
    // The bound is inclusive because one tap more than there are texts is needed: with two texts,
    // the third tap launches.
    for (std::size_t tap = 0; tap <= level().introText.size(); ++tap) {
        play->waitUntil([&] { return play->pressable(beside); }, 1);
        play->tap(beside);
    }
    play->wait(0.7f);
    EXPECT_NE(zorbelVelocity(), Vec2{});
    EXPECT_EQ(countingMirrors::countMirr->getTheNumberOfMirrors(), 0);
}

TEST_F(Launch, AMirrorDrawnJustBeforeItCountsOnce) {
    startInLevel(firstLevelWhere([](const LevelConfig& config) { return config.levelHasMirrorCount; }));
    while (level().canClickOnZorbel) tapZorbel();
    // Drawn after the tapping is over but before the delayed launch has had its 0.7 s, so the
    // count must come to one across the launch.
    drawMirror({-1, 2}, {1, 2});
    play->wait(0.7f);
    EXPECT_EQ(countingMirrors::countMirr->getTheNumberOfMirrors(), 1);
    EXPECT_FALSE(game().canDraw);
}

TEST_F(Launch, TheZorbelWearsTheActiveSkinAndItsInnerGlowFollowsTheGraphics) {
    // A null log line means that no skin may be reported at all. The lower-case "red" row shows
    // that names are matched by case: it gets the default colour, not #DA0000.
    const struct {
        const char *skin, *sprite, *logLine;
        int graphics;
    } cases[]{
        {"Default", "#FFF200", nullptr, 2},
        {"Purple", "#D100FF", "Applying the purple Zorbel Skin", 1},
        {"Green", "#00FF02", "Applying the green Zorbel Skin", 2},
        {"Blue", "#005CDA", "Applying the blue Zorbel Skin", 1},
        {"Red", "#DA0000", "Applying the red Zorbel Skin", 2},
        {"red", "#FFF200", "Applying the default Zorbel Skin", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        startInMenu([&](singleton& save) {
            save.activeSkin = c.skin;
            save.graphicsQuality = c.graphics;
        });
        // Switched on before the level loads, so that the line written when the skin is applied
        // can be counted.
        game().showDebugLog = true;
        play->loadLevel(kFirstLevel);
        play->wait(5.2f);
        EXPECT_EQ(zorbel().get<Sprite>().color, Color::hex(c.sprite));
        EXPECT_EQ(zorbel().child(2).getBelow<ParticleSystem>().startColor.at(0), Color::hex(c.sprite));
        EXPECT_EQ(zorbel().child(0).active(), c.graphics == 2);
        EXPECT_EQ(logged(c.logLine ? c.logLine : "Applying"), c.logLine ? 1 : 0);
    }
}

}  // namespace
}  // namespace zorbel
