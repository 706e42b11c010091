/*
 * Plays whole levels from launch to panel and follows every kind of exit: next level, retry, skip,
 * keep playing, pause and reward video. Each test prepares a saved state, brings the run to a win
 * or a loss, then presses a button and compares the diamonds, the unlocked levels and the scene.
 * Diamond balances carry most of the proof, since a payment made twice or left out shows in the
 * sum. The waits matter, because panels, counts and fades take time to finish.
 */
#include "support/flow_test.h"

namespace zorbel {
namespace {

using LevelJourney = FlowTest;

// The level after it is levelKey(1, 80), which is where a paid skip must lead.
const std::string kSkippable = levelKey(1, 79);

/// The parameter is the frames a second.
class FirstLevel : public FlowTest, public testing::WithParamInterface<int> {};

// Thirty reflections complete the level and pay 3 diamonds, so 100 becomes 103. The bar is checked
// one reflection earlier, at 29/30, to show that the win does not come too soon. Running at 60 and
// at 30 frames a second shows that the result does not hang on the frame length.
TEST_P(FirstLevel, IsWonPaidSavedAndLeadsToTheSecond) {
    startInLevel(kFirstLevel, [](singleton& saved) { saved.diamonds = 100; });
    play->frameSeconds = 1.0f / static_cast<float>(GetParam());
    launch();
    ASSERT_TRUE(bounce(29));
    EXPECT_FLOAT_EQ(bar().value(), 29.0f / 30);
    EXPECT_FALSE(shows("Level completed"));
    ASSERT_TRUE(bounce());

    EXPECT_TRUE(shows("Level completed"));
    // Kept to prove that the Zorbel stands still for the whole time in which the reward is counted
    // out.
    const Vec2 rest = zorbelPosition();
    play->wait(5);
    EXPECT_EQ(zorbelPosition(), rest);
    EXPECT_EQ(textOf("missionText"), level().endOfLevelZorbelStory);
    EXPECT_EQ(textOf("reflections"), "0");
    EXPECT_EQ(textOf("diamonds"), "103");
    EXPECT_EQ(bar().value(), 0);

    leaveBy("nextLvlBtn");
    EXPECT_EQ(play->world().sceneName(), scenes::kLevel);
    EXPECT_EQ(level().thisBecomesTheLastLevelPlayed, 2);

    // Starting again makes the checks below read what was saved, not what the finished session
    // held in memory.
    start();
    EXPECT_EQ(game().diamonds, 103);
    EXPECT_TRUE(game().levelsList[0].levelCompleted);
    EXPECT_TRUE(game().levelsList[1].levelUnlocked);
    EXPECT_FALSE(game().levelsList[2].levelUnlocked);
    EXPECT_EQ(game().lastLevelPlayed->levelName, levelKey(1, 2));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FirstLevel, testing::Values(60, 30));

TEST_F(LevelJourney, ALossPaysNothingAndTheRetryStartsAfresh) {
    launchLevel(kFirstLevel);
    ASSERT_TRUE(bounce(3));
    lose();
    EXPECT_TRUE(shows("Level not completed"));
    EXPECT_FALSE(play->item("replayLast5Btn"));
    // The back key on the failure panel must not pause the game, so time still runs at its normal
    // scale two frames later.
    play->back();
    play->step(2);
    EXPECT_EQ(play->world().time.scale, 1);

    leaveBy("retryBtn");
    EXPECT_EQ(game().theLevel, kFirstLevel);
    EXPECT_EQ(game().diamonds, 0);
    EXPECT_FALSE(game().levelsList[0].levelCompleted);
    launch();
    ASSERT_TRUE(bounce());
    EXPECT_EQ(textOf("reflections"), "1");
}

TEST_F(LevelJourney, TheFifthFailureOffersASkipThatIsPaidOnce) {
    startInLevel(kSkippable, [](singleton& saved) { saved.diamonds = 900; });
    // Covers failures one to four, none of which may show the skip button. The fifth follows the
    // loop and must show it.
    for (int failure = 1; failure < 5; ++failure) {
        launch();
        lose();
        EXPECT_FALSE(play->item("skipLvlvBtn")) << failure;
        leaveBy("retryBtn");
    }
    launch();
    lose();

    // As fast as a finger can, from before the fade begins until it has ended.
    const Vec2 skip = play->item("skipLvlvBtn").value().rect.center();
    const Ref<LvlVarHolder> skipped = level();
    // The reference turns false once the old level is destroyed, which ends the loop; the limit of
    // 100 taps stops a skip that does not work from looping on.
    for (int taps = 0; skipped && taps < 100; ++taps) {
        play->down(skip);
        play->up();
        play->step(2);
        EXPECT_FALSE(shows("Level completed"));
    }
    // The skip costs 400. Starting with 900 leaves enough for a second payment, so paying twice
    // would show as 100 instead of 500.
    EXPECT_EQ(game().diamonds, 500);
    EXPECT_TRUE(game().findLevel(kSkippable)->levelCompleted);
    EXPECT_EQ(game().theLevel, levelKey(1, 80));
    EXPECT_EQ(play->world().sceneName(), scenes::kLevel);
}

TEST_F(LevelJourney, ASkipThatCannotBePaidIsExplainedAndChangesNothing) {
    // One diamond short of the price of 400, the closest case that must be refused.
    launchLevel(kSkippable, [](singleton& saved) { saved.diamonds = 399; });
    countFourFailures();
    lose();
    press("skipLvlvBtn");
    play->wait(5);
    EXPECT_TRUE(textOf("missionText").ends_with("watching end-of-level ads"));
    EXPECT_EQ(game().diamonds, 399);
    EXPECT_FALSE(game().findLevel(kSkippable)->levelCompleted);
    EXPECT_TRUE(play->item("retryBtn"));
}

TEST_F(LevelJourney, KeepingOnPlayingCompletesAgainAndPaysEachDiamondOnce) {
    launchLevel(kFirstLevel);
    // Set by hand beside the 30 reflections, which pay 3, so the first completion must bring 3 + 7
    // = 10.
    level().diamondsCollectedThisLevel = 7;
    ASSERT_TRUE(bounce(30));
    play->wait(1);
    EXPECT_EQ(game().diamonds, 3 + 7);
    // Pressed too early on purpose: the panel has to stay, and the same button works after two
    // more seconds.
    press("keepPlayingThisLvlBtn");
    EXPECT_TRUE(shows("Level completed")) << "it must wait for the sweep";

    play->wait(2);
    press("keepPlayingThisLvlBtn");
    EXPECT_FALSE(shows("Level completed"));
    // Added to the 7 that are already paid for. The second completion may pay just these 2, or the
    // total would exceed 15.
    level().diamondsCollectedThisLevel += 2;
    ASSERT_TRUE(bounce(11));
    EXPECT_EQ(textOf("reflections"), "11");

    ASSERT_TRUE(playUntilPanel());
    play->wait(4);
    EXPECT_TRUE(shows("Level completed"));
    EXPECT_FALSE(play->item("keepPlayingThisLvlBtn"));
    EXPECT_EQ(textOf("missionText"), "");
    // Two blocks of reflections, their bonus, and the new diamonds.
    EXPECT_EQ(game().diamonds, 10 + 2 + 1 + 2);
    EXPECT_EQ(textOf("diamonds"), "15");
    leaveBy("nextLvlBtn");
    EXPECT_EQ(game().theLevel, levelKey(1, 2));
}

// While paused, neither the position nor the bar may change, and play goes on from the same state.
// Each exit from the pause must also put the time scale back to 1, or the next scene would stand
// still.
TEST_F(LevelJourney, APauseFreezesTheRunAndEveryWayOutEndsIt) {
    launchLevel(levelKey(1, 5));
    play->step(10);
    press("pauseBtn");
    const Vec2 position = zorbelPosition();
    const float progress = bar().value();
    play->wait(3);
    EXPECT_EQ(zorbelPosition(), position);
    EXPECT_EQ(bar().value(), progress);

    press("keep_playing_btn");
    play->step(5);
    EXPECT_NE(zorbelPosition(), position);
    EXPECT_GT(bar().value(), progress);
    EXPECT_FALSE(level().thereIsAPanelOnTheScreen());

    // The second pause comes while the reloaded level still fades in.
    for (const char* wayOut : {"retryBtn", "mainMenuBtn"}) {
        play->pressBack();
        // Gives the fade time to end behind the pause panel, since the game's pause must not hold
        // it up.
        play->wait(2.5f);
        EXPECT_TRUE(game().finishedFadingLevel);
        leaveBy(wayOut);
        EXPECT_EQ(play->world().time.scale, 1) << wayOut;
    }
    EXPECT_EQ(play->world().sceneName(), scenes::kMainMenu);

    // Straight back in, before the menu has faded in: the back key still pauses, once the level can be seen.
    play->loadLevel(kFirstLevel);
    // Two frames after loading, the level is still dark, so this first press of the back key must
    // be ignored.
    play->step(2);
    play->back();
    play->step();
    EXPECT_FALSE(shows("Paused")) << "in the dark";
    play->pressBack();
    play->step();
    EXPECT_TRUE(shows("Paused"));
}

TEST_F(LevelJourney, OnlyAVideoWatchedToItsEndPays) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        startInLevel(kFirstLevel, [](singleton& saved) { saved.diamonds = 0; });
        waitForVideo();
        launch();
        // Fills the bar without playing the reflections, so the level itself pays nothing and the
        // balance shows the video's reward alone.
        fillBar();
        play->wait(1);
        press("videoDiamond");
        // Just over five seconds lets the video reach its end; one second closes it early. The
        // first case pays 30 diamonds, the second none.
        play->wait(watched ? 5.3f : 1);
        play->tapItem("closeAdBtn");
        play->wait(4);

        EXPECT_EQ(game().diamonds, watched ? 30 : 0);
        EXPECT_EQ(textOf("diamonds"), watched ? "30" : "0");
        EXPECT_FALSE(play->item("videoDiamond"));
        EXPECT_TRUE(shows("Level completed"));
    }
}

}  // namespace
}  // namespace zorbel
