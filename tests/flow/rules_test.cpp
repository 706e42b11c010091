/*
 * Checks three rules as plain functions, without a scene or a running game: the diamonds a run
 * earns, the division of a screen into bands, and the title given to a failure. Each test walks a
 * table of inputs and expected results, and its messages help to tell which row failed. The rows
 * sit mostly at borders, where a value rounds the other way or two reasons apply at once, so a
 * change to a formula or to the order of its steps should upset at least one of them.
 */
#include <gtest/gtest.h>

#include "flow/diamond_gain.h"
#include "flow/failure_title.h"
#include "flow/layout_bands.h"
#include "levels/level_config.h"
#include "platform/screen.h"

namespace zorbel {
namespace {

TEST(DiamondGain, PaysForStartedTensAndTheChangeOfSpeed) {
    // Fifty reflections are five tens, a speed change of 10 in either direction adds a tenth to
    // make 5.5, and that is rounded up to 6. A change of 9 adds nothing. Rounding comes after the
    // multiplier: 25 * 1.5 * 2 is exactly 75, while rounding 37.5 first would give 76.
    const struct {
        int reflections, speedChange, multiplier, gain, bonus;
    } cases[] = {
        {0, 0, 1, 0, 0},     {1, 0, 1, 1, 1},      {10, 9, 1, 1, 1},    {11, 0, 1, 2, 1},
        {37, 24, 1, 5, 1},   {37, 24, 2, 10, 2},   {50, 10, 1, 6, 2},   {50, -10, 1, 6, 2},
        {100, 10, 1, 11, 3}, {250, 50, 2, 75, 15}, {250, 20, 1, 31, 7},  // 1.2 x 25 is a hair above 30 in
                                                                         // single precision
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reflections << " reflections, speed " << c.speedChange);
        EXPECT_EQ(diamondGain(c.reflections, c.speedChange, c.multiplier), c.gain);
        // The bonus is a fifth of the gain, rounded up: 5 gives 1, 6 gives 2 and 11 gives 3.
        EXPECT_EQ(keepPlayingBonus(c.gain), c.bonus);
    }
}

TEST(LayoutBands, DivideEveryShapeOfScreen) {
    const struct {
        const char* name;
        Vec2 size;
        float dpi;
        Rect safeArea;
        float unsafeTop, banner, score, play, emptyStrip;
        // This is true for screens less than 1.6 times as tall as wide. The last two rows lie on
        // either side: 1600 / 1000 is exactly 1.6, and 1600 / 1005 is about 1.59.
        bool lowersPanels;
    } cases[] = {
        {"phone", {1080, 1920}, 480, {{}, {1080, 1920}}, 0, 150, 79.65f, 1452.285f, 37.17f, false},
        {"notch", {1080, 2340}, 480, {{}, {1080, 2250}}, 90, 150, 94.5f, 1723.05f, 44.1f, false},
        {"home bar", {1080, 2340}, 480, {{0, 100}, {1080, 2150}}, 90, 150, 90, 1682.8f, 0.2f, false},
        {"side notch", {1080, 2150}, 480, {{120, 0}, {840, 2150}}, 0, 150, 90, 1641, 42, false},
        {"tablet", {1575, 2100}, 264, {{}, {1575, 2100}}, 0, 100, 99, 1632, 42, true},
        {"1.6, and 1.5 rounds up",
         {1000, 1600},
         240,
         {{}, {1000, 1600}},
         0,
         100,
         67.5f,
         1230.75f,
         31.5f,
         false},
        {"1.59, and 2.5 rounds down",
         {1005, 1600},
         400,
         {{}, {1005, 1600}},
         0,
         100,
         67.5f,
         1230.75f,
         31.5f,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are in pixels, two to a canvas unit.
        const LayoutBands bands = layOutBands({c.size, c.dpi, c.safeArea}, c.size.y / 2);
        EXPECT_NEAR(2 * bands.unsafeTop, c.unsafeTop, 0.01);
        EXPECT_NEAR(2 * bands.safeWidth, c.safeArea.size.x, 0.01);
        EXPECT_NEAR(2 * bands.banner, c.banner, 0.01);
        EXPECT_NEAR(2 * bands.score, c.score, 0.01);
        EXPECT_NEAR(2 * bands.play, c.play, 0.01);
        EXPECT_NEAR(2 * bands.emptyStrip, c.emptyStrip, 0.01);
        // The six bands must add up to the safe height, without the unsafe top, so a band that
        // grows has to take its room from another.
        EXPECT_NEAR(
            2 * (bands.banner + bands.score + bands.progress + bands.play + bands.bottom + bands.emptyStrip),
            c.safeArea.size.y, 0.01);
        EXPECT_EQ(bands.lowersPanels, c.lowersPanels);
    }
}

TEST(FailureTitle, TheLastReasonThatAppliesWins) {
    LevelConfig limited;
    limited.levelHasBlackHole = limited.levelHasMirrorCount = limited.levelHasVertexCount = true;
    limited.lvlHasStopWatchObject = true;
    limited.levelMirrorPool = 5;
    limited.levelVertexPool = 20;
    LevelConfig survival = limited;
    // When the goal is counted in seconds, running out of time is no reason for failure, so the
    // plain title stays.
    survival.progressEvent = "second";
    LevelConfig usePoints;
    usePoints.levelHasToConsumeVertex = usePoints.lvlHasStopWatchObject = true;
    // Using 9 of the 10 points leaves some over and gets the special title, while using 10 does
    // not.
    usePoints.totalProgress = 10;
    LevelConfig useMirrors = usePoints;
    useMirrors.levelHasToConsumeMirrors = true;

    const struct {
        const LevelConfig& config;
        Failure failure;
        std::string_view text;
        // Rows that leave this out expect the usual size of 40.
        float fontSize = 40;
    } cases[] = {
        {limited, {.mirrors = 4, .vertices = 19}, "Level not completed"},
        {limited, {.inBlackHole = true}, "Fell down the black hole!"},
        {limited, {.inBlackHole = true, .vertices = 20}, "Out of mirror points!"},
        {limited, {.inBlackHole = true, .mirrors = 5, .vertices = 20}, "Out of mirrors!"},
        {limited, {.outOfTime = true, .mirrors = 5}, "Out of time"},
        {survival, {.outOfTime = true}, "Level not completed"},
        {usePoints, {.vertices = 9}, "There are still mirror points left!", 38},
        {usePoints, {.vertices = 10}, "Level not completed"},
        {useMirrors, {.mirrors = 9}, "There are still mirrors left!", 38},
        {useMirrors, {.outOfTime = true}, "Out of time", 38},
    };
    for (const auto& c : cases) {
        const FailureTitle title = failureTitle(c.config, c.failure);
        EXPECT_EQ(title.text, c.text);
        EXPECT_EQ(title.fontSize, c.fontSize) << c.text;
    }
}

}  // namespace
}  // namespace zorbel
