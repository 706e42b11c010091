/*
 * Checks the level clock in its different roles: running out loses a run, lasting the time wins
 * one, and in a level kept after its completion it completes it again. The tests launch a level by
 * number, let game time pass and compare the time text, the dial, the beep and the resulting
 * panel. The last test walks through a table of levels and compares the symbol and the counters
 * that each one shows.
 */
#include "objects/stop_watch.h"

#include "audio/sound_manager.h"
#include "engine/ui/image.h"
#include "objects/object_manager.h"
#include "support/objects_test.h"

namespace zorbel {
namespace {

using StopWatch = ObjectsTest;

TEST_F(StopWatch, BeepsOutTheLastSecondsAndEndsTheRunWhenItReadsZero) {
    launchNumber(61);  // twelve seconds
    put({0, 2}, {0, 0.01f});
    const AudioSource& beep = *soundManager::sound->clock_beep;
    // The text drops fractions: after 5.9 of 12 seconds, 6.1 are left and read 00:06. The beep is
    // still silent here and must play 0.15 s later, with less than six seconds left.
    play->wait(5.9f);
    EXPECT_EQ(textOf("timeText"), "\n00:06");
    EXPECT_FALSE(beep.isPlaying());
    EXPECT_FLOAT_EQ(the<stopwatchDialRotate>().transform().localRotation, -36);
    play->wait(0.15f);
    EXPECT_TRUE(beep.isPlaying());

    EXPECT_TRUE(failsWith("Out of time"));
    EXPECT_EQ(textOf("timeText"), "\n00:00");
    // The run ends as soon as the text reads zero, which is about a second before the full time:
    // at 11.1 of 12 seconds, 0.9 are left and show as 00:00.
    EXPECT_NEAR(the<stopWatch>().gimmeCurenttimeElapsedSinceStartOfCountdown(), 11.1f, 0.05f);
    EXPECT_EQ(zorbelVelocity(), Vec2{});
    play->wait(2);
    // The dial turns by 6 degrees for a second, so twelve seconds make -72, as six made -36 above.
    EXPECT_FLOAT_EQ(the<stopwatchDialRotate>().transform().localRotation, -72);
    EXPECT_FLOAT_EQ(the<LvlObjectManager>().bottomPanelSymbol->get<Image>().color.a, 0.6f);
}

TEST_F(StopWatch, ALevelOfSecondsIsWonByLastingThem) {
    launchNumber(14);  // forty-five seconds
    ASSERT_TRUE(bounce(500));
    EXPECT_TRUE(wins());
    EXPECT_FALSE(level().playerRanOutOfTime);
    // Here the whole time has to pass, unlike in the lost run above, which ends at 11.1 of its 12
    // seconds.
    EXPECT_NEAR(the<stopWatch>().gimmeCurenttimeElapsedSinceStartOfCountdown(), 45, 0.1f);
}

TEST_F(StopWatch, RunningOutInAKeptLevelCompletesItAgain) {
    launchNumber(61);
    level().keepPlayingThisLvlAvailable = true;
    // Fills the bar at once, so the level is completed long before its clock runs out.
    the<Slider>().setValue(1);
    play->wait(3);
    ASSERT_TRUE(play->tapItem("keepPlayingThisLvlBtn"));
    put({});
    // No panel may show after ten seconds, and one must after twelve, which encloses the moment
    // when the clock reads zero.
    play->wait(10);
    EXPECT_FALSE(level().thereIsAPanelOnTheScreen());
    play->wait(2);
    EXPECT_TRUE(shows("Level completed"));
    EXPECT_TRUE(level().finishedLvlAfterContinuingIt);
    EXPECT_FALSE(level().playerRanOutOfTime);
}

TEST_F(StopWatch, TheSymbolShowsWhatTheLevelCounts) {
    struct Case {
        int level;
        std::string_view picture, time, mirrors, vertices;
    };
    // An empty string means that nothing is shown. A time that stands alone starts with a line
    // break; one that shares the symbol with mirrors or vertices does not.
    const Case cases[]{{1, "", "", "", ""},
                       {5, "stopwatch", "\n03:00", "", ""},
                       {6, "stopwatch_and_mirror", "01:30", "90", ""},
                       {7, "stopwatch_and_vertex", "02:00", "", "400"},
                       {21, "vertex_alone", "", "", "450"},
                       {22, "mirror_alone", "", "100", ""},
                       {104, "stopwatch_and_mirror", "02:00", "150", ""}};
    startInMenu();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level);
        play->loadLevel(levelKey(1, each.level));
        play->step(3);
        const auto& manager = the<LvlObjectManager>();
        EXPECT_EQ(manager.bottomPanelSymbol->active(), !each.picture.empty());
        EXPECT_EQ(manager.bottomPanelSymbol->get<Image>().picture, each.picture);
        // The large dial belongs to the plain stopwatch, so it stays hidden when the clock is
        // combined with another count.
        EXPECT_EQ(manager.bigStopWatchDial->active(), each.picture == "stopwatch");
        EXPECT_EQ(textOf("timeText"), each.time);
        EXPECT_EQ(textOf("mirrorCountText"), each.mirrors);
        EXPECT_EQ(textOf("vertexCountText"), each.vertices);
    }
}

}  // namespace
}  // namespace zorbel
