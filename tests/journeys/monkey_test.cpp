/*
 * Runs the automatic player over the whole game, then tests the checks that watch it. The first
 * test demands a run without a fault that also reaches many different events, so a stuck player
 * cannot pass. The second plays scripted stories in the second introduction through a watched
 * game, which advances frame by frame and throws a fault when the diamond balance does not add up.
 * Some stories are correct play and some are wrong on purpose, so both silence and alarm are
 * tested.
 */
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "flow/level_diamonds.h"
#include "harness/temp_folder.h"
#include "monkey/hand.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

// For a long run, use zorbel-monkey.
TEST(Monkey, GetsDeepIntoTheGameAndBreaksNothing) {
    const TempFolder folder;
    // The fault is checked first with an assertion that ends the test, because the event counts of
    // a run cut short would say little.
    Findings findings = runMonkey(1, 60'000, folder.path());
    ASSERT_EQ(findings.fault, "");

    // A monkey that is stuck at the door finds nothing, however long it plays.
    for (const char* event :
         {"scene firstIntroductoryScene", "scene secondIntroductoryScene", "scene mainMenu", "paid a level",
          "paid the gift", "undo", "pressed retryBtn", "looking for a way on"})
        EXPECT_GT(findings.events[event], 0) << event;
    EXPECT_GE(findings.levelsLaunched.size(), 30u);
}

/// A newcomer in the second introduction, played frame by frame under all the monkey's checks.
class WatchedIntro {
public:
    // All members are built by the time this body runs, so the folder's path can go into the
    // options before the game starts. Marking the first introduction as completed makes the second
    // one the starting scene.
    WatchedIntro() {
        options_.host.dataDir = folder_.path() / "data";
        watched.startAnew(options_, [](singleton& state) { state.firstIntroSceneCompleted = true; });
    }

    // Declared before the watched game, which is constructed with it: members are built in the
    // order of their declaration.
    Findings findings;
    WatchedGame watched{findings, 1};

    /// Plays until a condition holds; false if it still does not after that many seconds.
    bool playUntil(const std::function<bool()>& condition, double limit = 40) {
        // The end time is fixed once, and the condition is tested before each frame, so a
        // condition that holds already costs no frame. A fault thrown by a frame passes through to
        // the caller.
        for (const double end = watched.seconds() + limit; !condition(); watched.frame()) {
            if (watched.seconds() > end) return false;
        }
        return true;
    }
    /// Lets the Zorbel fly until it meets the edge, and then have had that many reflections.
    void endRun(int reflections) {
        // Waits for movement first; otherwise the Zorbel resting before its launch would pass for
        // one that has stopped. The count is then written directly: 2 completes the introduction,
        // 1 fails it.
        ASSERT_TRUE(playUntil([&] { return watched.stage().velocity() != Vec2{}; }));
        game().thisLevelReflections = reflections;
        ASSERT_TRUE(playUntil([&] { return watched.stage().velocity() == Vec2{}; }, 10));
    }
    /// Presses a button once it shows and its panel has settled.
    void press(std::string_view button) {
        // A failed assertion leaves just this helper, not the test that called it, so the button's
        // name is added to the message.
        ASSERT_TRUE(playUntil([&] { return watched.play().item(button).has_value(); })) << button;
        hand_.wait(0.6f);
        ASSERT_TRUE(hand_.pressFirstOf({button})) << button;
    }
    /// The scene has begun to dim behind the complete panel.
    bool dims() {
        // Looks for the overlay by its node name. An inactive overlay and a missing one both give
        // false.
        for (const UiRect* rect : watched.play().world().findComponents<UiRect>()) {
            if (rect->node().name == "dim") return rect->node().active();
        }
        return false;
    }

private:
    TempFolder folder_;
    Options options_;
    Random random_{1};
    Hand hand_{watched, random_};
};

TEST(MonkeysLedger, OwesTheSecondIntroductionItsRewardOnceFromTheRunsCompletion) {
    struct Row {
        const char* story;
        std::function<void(WatchedIntro&)> play;
        // Empty for a story that must raise no fault. For the others it is the exact message
        // expected, and the number of payments is not compared.
        std::string_view fault;
        /// How often a clean row is paid.
        int paid = 1;
    };
    const Row rows[] = {
        {"completed, and left by its complete panel",
         [](WatchedIntro& run) {
             run.endRun(2);
             run.press("nextLvlBtn");
         },
         ""},
        {"completed, paused as the dim begins, and left by Main menu while the pause holds the dim",
         [](WatchedIntro& run) {
             run.endRun(2);
             // Waiting for the dim is what sets this story apart from the next: here the reward
             // must be paid once, there not at all.
             ASSERT_TRUE(run.playUntil([&] { return run.dims(); }, 3));
             run.press("pauseBtn");
             run.press("mainMenuBtn");
         },
         ""},
        {"completed, paused before the dim, and left by Main menu before the reward's count is over",
         [](WatchedIntro& run) {
             run.endRun(2);
             run.press("pauseBtn");
             run.press("mainMenuBtn");
         },
         "", 0},
        {"completed, paused before the dim and retried, which forgoes the reward, and completed again",
         [](WatchedIntro& run) {
             run.endRun(2);
             run.press("pauseBtn");
             // The retry gives up the first reward, so two completions still make one payment.
             run.press("retryBtn");
             run.endRun(2);
             run.press("nextLvlBtn");
         },
         ""},
        {"paid twice",
         [](WatchedIntro& run) {
             const int opening = game().diamonds;
             run.endRun(2);
             // Waits for the true payment before adding a diamond, so that the extra one comes
             // when nothing is owed any more.
             ASSERT_TRUE(run.playUntil([&] { return game().diamonds > opening; }, 5));
             game().addDiamonds(1);
             run.press("nextLvlBtn");
         },
         "the balance changed by +1 for no reason"},
        {"paid for a run that failed",
         [](WatchedIntro& run) {
             run.endRun(1);
             game().addDiamonds(1);
             run.press("mainMenuBtn");
         },
         "the balance changed by +1 for no reason"},
        {"left unpaid from its complete panel",
         [](WatchedIntro& run) {
             run.endRun(2);
             // Switches off the component that pays, so the panel can be left as usual while the
             // debt stays open.
             run.watched.play().world().findComponents<addingLevelDiamonds2IntroLvl>().front()->setEnabled(
                 false);
             run.press("nextLvlBtn");
         },
         "a completed run was never paid for"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.story);
        // A fresh game and fresh findings for each story, so neither balances nor event counts
        // carry over.
        WatchedIntro run;
        std::string fault;
        // The return to the main menu is awaited inside the block too, because an unpaid reward
        // may come to light as late as the change of scene.
        try {
            row.play(run);
            EXPECT_TRUE(run.playUntil([&] { return run.watched.stage().scene == scenes::kMainMenu; }, 5));
        } catch (const Fault& found) {
            fault = found.what();
        }
        EXPECT_EQ(fault, row.fault);
        if (row.fault.empty()) {
            EXPECT_EQ(run.findings.events["paid the introduction"], row.paid);
        }
    }
}

}  // namespace
}  // namespace zorbel
