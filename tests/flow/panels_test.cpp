/*
 * Plays levels to their end and checks the complete, retry and pause panels: what they offer,
 * where their buttons lead, what gets paid, and which panel keeps the screen when two endings
 * meet. Fixture helpers start a level and bring about bounces, a full bar or a failure, then the
 * tests press items by name and read the outcome from the game state, the level and the current
 * scene. Several tests go through a table and launch the level afresh for each row, so nothing
 * carries over on the panels. A second fixture repeats the layout checks on different screen
 * shapes.
 */
#include "audio/sound_manager.h"
#include "engine/ui/text.h"
#include "flow/complete_panel.h"
#include "flow/progress_bar.h"
#include "flow/retry_panel.h"
#include "host/local/local_services.h"
#include "support/flow_test.h"
#include "support/service_calls.h"

namespace zorbel {
namespace {

class Panels : public FlowTest {
protected:
    /// Ends with the second completion of a level that was kept playing for one bounce.
    void closeTheVideoEarlyAndCompleteAgain() {
        startInLevel(kFirstLevel);
        waitForVideo();
        launch();
        fillBar();
        play->wait(1);
        press("videoDiamond");
        play->wait(1);
        press("closeAdBtn");
        play->wait(2);
        press("keepPlayingThisLvlBtn");
        put({});
        // A video has to be ready again before the second completion, or the panel would have none
        // to offer.
        waitForVideo();
        game().thisLevelReflections = 1;
        put({}, {0, 3});
        ASSERT_TRUE(playUntilPanel());
    }
};

TEST_F(Panels, TheNextLevelButtonLeadsWhereTheSkinAndTheModeAllow) {
    // The skin matters for level 67, the one after 66: the default skin is sent to the menu with a
    // note, while a red one gets in whatever the case of its name. Level 66, reached from 65, asks
    // for no red skin.
    const struct {
        int level;
        const char *skin, *note;
        std::string_view scene;
    } cases[] = {
        {66, "Default", "(Red Zorbel needed)", scenes::kMainMenu},
        {66, "rED", "", scenes::kLevel},
        {65, "Blue", "", scenes::kLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        launchLevel(levelKey(1, c.level), [&](singleton& saved) { saved.activeSkin = c.skin; });
        fillBar();
        EXPECT_EQ(textOf("note"), c.note);
        leaveBy("nextLvlBtn");
        EXPECT_EQ(play->world().sceneName(), c.scene);
        // The current level moves on by one even in the row that ends in the main menu.
        EXPECT_EQ(game().theLevel, levelKey(1, c.level + 1));
    }

    // Level 80 ends its mode, so the panel has no next level to offer and the menu is told to open
    // the modes instead.
    launchLevel(levelKey(1, 80));
    fillBar();
    EXPECT_TRUE(textOf("title").starts_with("Mode completed."));
    EXPECT_FALSE(play->item("nextLvlBtn"));
    EXPECT_TRUE(game().loadModesPanel);
    EXPECT_TRUE(game().modesList[1].modeUnlocked);
}

TEST_F(Panels, LeavingAtOnceStillPaysAndWaitsForTheDark) {
    for (const char* wayOut : {"nextLvlBtn", "mainMenuBtn"}) {
        // The dim ends, and reports a finished fade, in the middle of the fade to black.
        for (const float delay : {0.0f, 0.4f, 0.8f}) {
            SCOPED_TRACE(testing::Message() << wayOut << " after " << delay);
            // Starting from zero makes the final count the pay itself: one bounce is a started ten
            // and earns 1, whichever button is pressed and however soon.
            launchLevel(kFirstLevel, [](singleton& saved) { saved.diamonds = 0; });
            ASSERT_TRUE(bounce());
            fillBar();
            play->wait(delay);
            const float pressed = play->world().time.now();
            leaveBy(wayOut);
            // If the end of the dim were taken for the end of the fade to black, the scene would
            // change sooner than this.
            EXPECT_GT(play->world().time.now() - pressed, 1.2f);
            EXPECT_EQ(game().diamonds, 1);
        }
    }
}

TEST_F(Panels, TheLevelsMusicGoesWithTheFadeToBlackAndNotWithTheDim) {
    startInLevel(kFirstLevel);
    soundManager::sound->switchToFadingOutMainMenuMusic();  // as the menu does when it starts a level
    play->wait(5);
    launch();
    put({});
    const auto music = [] { return soundManager::sound->myMusicAction; };
    ASSERT_TRUE(play->waitUntil([&] { return music() == musicAction::playingLevelMusic; }));
    fillBar();
    // Completion and its dim alone must leave the music playing. The fade-out is expected one step
    // after the button that leaves the level.
    play->wait(2);
    EXPECT_EQ(music(), musicAction::playingLevelMusic);
    press("nextLvlBtn");
    play->step();
    EXPECT_EQ(music(), musicAction::fadingOutLevelMusic);
}

TEST_F(Panels, AnAchievementIsReportedAtTheFirstCompletionOnly) {
    launchLevel(kFirstLevel);
    // The level is given its achievement after the launch and before the bar fills, because
    // completion is the moment it gets reported.
    level().grantAchievementID = "first";
    put({});
    play->wait(3);  // for the sign-in
    fillBar();
    play->wait(3);
    press("keepPlayingThisLvlBtn");
    put({}, {0, 3});
    ASSERT_TRUE(playUntilPanel());
    EXPECT_EQ(ServiceCalls{*play}.count("reportAchievement"), 1u);
}

TEST_F(Panels, OnlyLeavingACompletedLevelGivesAnInterstitialItsChance) {
    const struct {
        bool completed;
        const char* wayOut;
        std::size_t shown;
    } cases[] = {{true, "nextLvlBtn", 1}, {true, "mainMenuBtn", 1}, {false, "mainMenuBtn", 0}};
    for (const auto& c : cases) {
        launchLevel(levelKey(1, 2));
        // A probability of 1 takes chance out of the test, so the count depends on completion
        // alone.
        level().lvlInterstitialProbability = 1;
        c.completed ? fillBar() : lose();
        // The reference turns false when the level's holder is destroyed, which tells the wait
        // below that the level has really been left.
        const Ref<LvlVarHolder> left = level();
        press(c.wayOut);
        EXPECT_TRUE(play->waitUntil([&] {
            // The close button is tapped at each check, so an advertisement that does appear
            // cannot hold up the way out.
            play->tapItem("closeAdBtn");
            return !left;
        }));
        EXPECT_EQ(ServiceCalls{*play}.count("showInterstitial"), c.shown) << c.wayOut;
    }
}

TEST_F(Panels, AKeptLevelCanBeLeftThroughThePause) {
    launchLevel(kFirstLevel);
    fillBar();
    play->wait(3);
    press("keepPlayingThisLvlBtn");
    press("pauseBtn");
    leaveBy("mainMenuBtn");
    EXPECT_EQ(play->world().sceneName(), scenes::kMainMenu);
}

TEST_F(Panels, ALevelWonAsItsRunFailsOrIsLeftShowsTheCompletePanelAlone) {
    for (const bool paused : {false, true}) {
        launchLevel(kFirstLevel);
        // The run has either failed already or stands paused when the bar fills, so completion has
        // to take over from a different panel in each case.
        paused ? press("pauseBtn") : lose();
        fillBar();
        // A pause holds a completion back, so here it is the attempt to leave that brings the
        // complete panel up instead of the menu.
        if (paused) press("mainMenuBtn");
        // The pause panel and the retry panel both have a button of this name, so its absence
        // rules out either of them.
        EXPECT_FALSE(play->item("retryBtn")) << paused;
        play->wait(paused ? 0.5f : 1.5f);
        EXPECT_TRUE(shows("Level completed")) << paused;
        EXPECT_TRUE(level().thereIsAPanelOnTheScreen()) << paused;
    }
}

TEST_F(Panels, NeitherTheSkipOfferNorALateFailureDisturbsTheCompletePanel) {
    const auto expectAlone = [&] {
        EXPECT_TRUE(shows("Level completed"));
        EXPECT_FALSE(play->item("retryBtn"));
        EXPECT_TRUE(level().thereIsAPanelOnTheScreen());
    };
    launchLevel(kFirstLevel);
    level().levelCanBeSkipped = true;
    // The skip offer needs a level that allows it and a number of failures behind it, so both are
    // arranged before the run is lost.
    countFourFailures();
    lose();
    ASSERT_TRUE(play->item("skipLvlvBtn"));
    fillBar();
    expectAlone();
    // The wait gives anything the skip offer still has under way time to write into the shared
    // box, where the level's closing story must remain.
    play->wait(5);
    EXPECT_EQ(textOf("missionText"), level().endOfLevelZorbelStory) << "the skip offer shares that box";

    // Activating the panel by hand imitates a failure that arrives after the win. It must neither
    // show its buttons nor clear the panel flag.
    nodeNamed("retryPanel").setActive(true);
    expectAlone();
}

TEST_F(Panels, AVideoClosedEarlyDoesNotWithdrawTheNextOffer) {
    closeTheVideoEarlyAndCompleteAgain();
    play->wait(1);
    EXPECT_TRUE(play->item("videoDiamond"));
}

TEST_F(Panels, AVideosRewardAndTheBonusArePaidHoweverCloseTheyCome) {
    // The bonus is due half a second after the completion.
    for (int frames = 24; frames <= 28; ++frames) {
        closeTheVideoEarlyAndCompleteAgain();
        // This is read after the second completion, so whatever was paid before it stays out of
        // the difference: 30 for the video and two single diamonds, 32 in all.
        const int before = game().diamonds;
        play->step(frames);
        press("videoDiamond");
        // More than five seconds of watching earns the reward, whereas the helper closes its video
        // after one.
        play->wait(5.3f);
        play->tapItem("closeAdBtn");
        play->wait(1);
        EXPECT_EQ(game().diamonds - before, 30 + 1 + 1) << frames;
    }
}

TEST_F(Panels, TheIntroductionsPanelsKeepThePanelFlagWhenALevelBorrowsThem) {
    startInLevel(kFirstLevel);
    auto& complete = play->world()
                         .spawn([](Node& node) { node.add<completePanel2IntroLvl>(); })
                         .get<completePanel2IntroLvl>();
    complete.OldOnEnable();
    EXPECT_TRUE(level().thereIsAPanelOnTheScreen());
    complete.OldOnDisable();
    EXPECT_FALSE(level().thereIsAPanelOnTheScreen());

    Node& retry = play->world().spawn([&](Node& node) {
        auto& panel = node.add<RetryPanelOnEnable2IntroLvl>();
        // The qualified assignment copies just the `RetryButtons` part of the level's own panel.
        // It happens inside the callback because the panel has already raised its flag when
        // `spawn` returns.
        panel.RetryButtons::operator=(nodeNamed("retryPanel").get<RetryPanelOnEnable>());
        panel.nrBounces = nodeNamed("reflections").get<Text>();
    });
    EXPECT_TRUE(level().thereIsAPanelOnTheScreen());
    retry.setActive(false);
    EXPECT_FALSE(level().thereIsAPanelOnTheScreen());
}

TEST_F(Panels, ABarThatFillsAsThePauseBeginsWaitsForTheResume) {
    launchLevel(kFirstLevel);
    press("pauseBtn");
    // The bar is full, yet the complete panel has to stay away until the pause is closed.
    fillBar();
    EXPECT_FALSE(shows("Level completed"));
    press("keep_playing_btn");
    EXPECT_TRUE(shows("Level completed"));
}

TEST_F(Panels, OnlyTheLevelsOwnEventsMoveTheBarAndOnlyUntilItIsFull) {
    launchLevel(kFirstLevel);
    auto& progress = bar().node().get<progressBar>();
    // Fifteen reflections fill half the bar, so the level asks for 30. The 30 diamonds reported
    // next would fill it if they counted, but the bar stays at 0.5.
    progress.progressUpdater(15, progress::kReflection);
    progress.progressUpdater(30, progress::kDiamond);
    EXPECT_EQ(bar().value(), 0.5f);

    // Here 31 goes past the goal and completes the level. The same report repeated two and three
    // seconds later must not fill the emptied bar again.
    progress.progressUpdater(31, progress::kReflection);
    play->wait(2);
    progress.progressUpdater(31, progress::kReflection);
    play->wait(1);
    progress.progressUpdater(31, progress::kReflection);
    EXPECT_EQ(bar().value(), 0);
}

TEST_F(Panels, TheUndoIsOfferedAfterSevenBouncesAndGreyedOffline) {
    // Six bounces are too few for an undo. With seven it needs a loaded video while online, but
    // offline it is shown with a note and cannot be pressed.
    const struct {
        int bounces;
        bool online, video;
        const char* label;
    } cases[] = {
        {6, true, true, ""},
        {7, true, true, "Undo last 5"},
        {7, true, false, ""},
        {7, false, false, "Undo last 5\n-no connection-"},
    };
    for (const auto& c : cases) {
        launchLevel(kFirstLevel);
        ASSERT_TRUE(bounce(c.bounces));
        play->host().services().setOnline(c.online);
        play->waitUntil([&] {
            // The flag is written again at each check until the panel opens, so that a loading
            // result arriving in between cannot change the case under test.
            AdManager::Instance->rewardVideoAdWasLoadedThisLvl = c.video;
            return level().thereIsAPanelOnTheScreen();
        });
        EXPECT_EQ(textOf("replayLast5Btn"), c.label) << c.bounces;
        if (const auto undo = play->item("replayLast5Btn")) {
            EXPECT_EQ(undo->interactable, c.online);
        }
    }
}

/// The parameter is the screen.
class PanelLayout : public FlowTest, public testing::WithParamInterface<Screen> {
protected:
    /// Every button of the open panel is in the safe area, a finger tall, and clear of the others and of the
    /// mission text.
    void expectTidy(std::initializer_list<const char*> buttons) {
        play->wait(0.5f);
        const Screen& screen = GetParam();
        // The title and any mission text are taken from the start, and a button joins them after
        // its own checks, so it is compared with everything placed before it.
        std::vector<Rect> taken{play->item("title").value().rect};
        if (const auto mission = play->item("missionText")) taken.push_back(mission->rect);
        for (const char* name : buttons) {
            const Rect rect = play->item(name).value().rect;
            // Pixels are converted to units of 1/160 inch: at 480 dpi a button 132 pixels tall
            // gives 132 * 160 / 480 = 44. The limit lies just below 44 to allow for rounding.
            EXPECT_GE(rect.size.y * 160 / screen.dpi, 43.99f) << name;
            // Cutting the button down to the safe area must leave its size unchanged, which means
            // that no part of it sticks out.
            EXPECT_LT(glm::distance(rect.intersection(screen.safeArea).size, rect.size), 0.01f) << name;
            EXPECT_NEAR(rect.center().x, screen.size.x / 2, 0.5f) << name;
            for (const Rect& other : taken) EXPECT_TRUE(rect.intersection(other).empty()) << name;
            taken.push_back(rect);
        }
    }
};

TEST_P(PanelLayout, KeepsItsButtonsApartAndTheZorbelClear) {
    // The screen has to be set before the level starts, since the layout is made for it then.
    options.host.screen = GetParam();
    startInLevel(kFirstLevel);
    // Screen y grows upwards, so the text must end above a point 0.6 units over the world's centre
    // and begin below the upper edge of the play area.
    EXPECT_GT(play->item("missionText")->rect.bottom(), play->toScreen({0, 0.6f}).y);
    EXPECT_LT(play->item("missionText")->rect.top(), play->toScreen(game().p2).y);
    // The play area starts 2.75 percent in from the left, which is 29.7 pixels on a screen 1080
    // wide.
    EXPECT_NEAR(play->toScreen(game().p1).x, GetParam().size.x * 0.0275f, 0.01f);
    waitForVideo();
    launch();
    press("pauseBtn");
    expectTidy({"keep_playing_btn", "retryBtn", "mainMenuBtn", "exitGameBtn"});
    press("keep_playing_btn");
    fillBar();
    expectTidy({"mainMenuBtn", "keepPlayingThisLvlBtn", "nextLvlBtn", "videoDiamond"});

    startInLevel(levelKey(1, 79));
    waitForVideo();
    launch();
    countFourFailures();
    // This stands in for seven real bounces. Together with the video and the four failures it
    // brings up all four buttons, the most crowded form of this panel.
    game().handDrawnReflections = 7;
    lose();
    expectTidy({"mainMenuBtn", "replayLast5Btn", "retryBtn", "skipLvlvBtn"});

    launchLevel(levelKey(1, 80));
    level().keepPlayingThisLvlAvailable = true;
    fillBar();
    expectTidy({"mainMenuBtn", "keepPlayingThisLvlBtn"});
}

// Besides the default screen these are a tall phone with 90 pixels cut off at the top and a tablet
// with sides of 3 to 4.
INSTANTIATE_TEST_SUITE_P(Shapes, PanelLayout,
                         testing::Values(Screen{}, Screen{{1080, 2340}, 480, {{}, {1080, 2250}}},
                                         Screen{{1536, 2048}, 264, {{}, {1536, 2048}}}));

}  // namespace
}  // namespace zorbel
