// Quick double taps, and taps at unlucky moments, as a new player makes them: none of them may do what the
// player never chose.

#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "menu/daily_gift.h"
#include "play/aid_buttons.h"
#include "play/swipe_trail.h"
#include "services/ad_manager.h"
#include "support/flow_test.h"
#include "support/menu_test.h"
#include "support/service_calls.h"

namespace zorbel {
namespace {

// Used by the skip offer's row alone, which fails this level four times before the run that brings
// the offer.
const std::string kSkippable = levelKey(1, 79);

// Each test is a table of input sequences, which playRows() runs one by one, each in its own data
// folder. A sequence reaches some moment of the game, calls mark() to note the state, and taps or
// presses where the player did not mean to; expectNothingDone() then lets the game run on and
// compares. What comes before the mark is free to change anything, so the place of mark() in a
// sequence decides which taps are meant.
class UnmeantTaps : public FlowTest {
protected:
    /// From here on, nothing that the player can lose may change, but for a scene that the game goes on to by
    /// itself and diamonds that it pays.
    void mark(std::string_view goesOnTo = "", int paid = 0) {
        // The state is read first, and then altered to what it should be later. An empty
        // `goesOnTo` keeps the present scene as the one expected.
        before_ = now();
        if (!goesOnTo.empty()) before_.scene = goesOnTo;
        // The comparison is exact, so a payment that fails to come is caught as well: marked with
        // 30 paid at a balance of 100, the balance has to be 130 afterwards.
        before_.diamonds += paid;
        // Built only for its effect: it takes the calls made so far, so that the next ServiceCalls
        // counts just those after the mark. A leaderboard opened on purpose before the mark is
        // thus not held against the taps that follow.
        ServiceCalls{*play};
    }

    /// Plays on for a while, and finds nothing spent, bought, skipped, opened, left or quit since the mark.
    void expectNothingDone(float seconds = 1.5f) {
        // The wait comes before anything is read, as a stray tap may act only after a fade or a
        // delay.
        play->wait(seconds);
        const ServiceCalls calls{*play};
        for (const char* call : {"showRewarded", "showInterstitial", "openUrl", "share", "showLeaderboard"})
            EXPECT_EQ(calls.count(call), 0u) << call;
        // The checks below are EXPECTs on one snapshot, so a single run reports each thing that
        // went wrong and not just the first. before_ is left as it was, and a sequence may check
        // several times against the same mark.
        const State after = now();
        EXPECT_FALSE(after.quit) << "quit";
        EXPECT_EQ(after.scene, before_.scene) << "left";
        EXPECT_EQ(after.level, before_.level) << "skipped";
        EXPECT_EQ(after.diamonds, before_.diamonds) << "spent";
        EXPECT_EQ(after.skin, before_.skin) << "switched";
        EXPECT_EQ(after.owned, before_.owned) << "bought";
    }

    // The middle of an item where it is now, in screen pixels. If the item does not show, the test
    // fails but goes on with the origin, so a tap that follows lands there. Callers that need the
    // place after the item has moved or closed have to ask beforehand.
    Vec2 at(std::string_view name) {
        const auto item = play->item(name);
        EXPECT_TRUE(item) << name << " does not show";
        return item ? item->rect.center() : Vec2{};
    }
    /// Taps again where a button was tapped, `frames` after the end of that tap.
    void tapAgain(Vec2 pixel, int frames) {
        // The gap is counted from when the game gets control back after the last tap, so 0 means
        // that the next press follows at once.
        play->step(frames);
        play->tap(pixel);
    }
    /// Taps a button as the player means to, and where it was once more, as the player does not. Gives the
    /// place.
    Vec2 tapTwice(std::string_view name, int frames) {
        // Read before the first tap, which may close the panel that the button is on. The second
        // tap goes to the bare pixel, and so to whatever has come to lie there.
        const Vec2 pixel = at(name);
        play->tapItem(name);
        tapAgain(pixel, frames);
        return pixel;
    }
    /// Opens something by a button, looks at it, and then taps one of its buttons twice.
    Vec2 openAndTapTwice(std::string_view opener, std::string_view name, int frames) {
        press(opener);
        play->wait(0.6f);
        // Marked after the opener, so that opening the panel is not taken for a change, but before
        // the first tap: even the tap that is meant must not alter anything in State.
        mark();
        return tapTwice(name, frames);
    }
    /// Leaves a level through its pause panel, and plays until the menu is there, still dark.
    void leaveALevelForTheMenu() {
        startInLevel(kFirstLevel);
        play->back();
        play->wait(0.6f);
        press("mainMenuBtn");
        // Stops in the very frame in which the scene's name changes, which is what keeps it dark
        // for the caller. A failed ASSERT returns from this helper only; the sequence that called
        // it carries on.
        ASSERT_TRUE(play->waitUntil([&] { return play->world().sceneName() == scenes::kMainMenu; }));
    }
    /// Pauses with the back key, and taps both ways out of the game as the pause panel opens.
    void pauseAndTapTheWaysOut(int frames) {
        // Marked before the pause, as pausing changes nothing in State. Of the two taps below, one
        // would show up as a quit and the other as a change of scene.
        mark();
        play->back();
        play->step(frames);
        // at() also requires that the button already shows this many frames after the back key, so
        // the tap is sure to have a target and does not pass for want of one.
        play->tap(at("exitGameBtn"));
        play->tap(at("mainMenuBtn"));
    }
    /// Plays frame by frame until something shows, then the frames after that.
    void waitForItem(std::string_view name, int frames = 0) {
        // The extra frames are counted from the first frame in which the item shows, not from when
        // it has finished moving in.
        ASSERT_TRUE(play->waitUntil([&] { return play->item(name).has_value(); })) << name;
        play->step(frames);
    }

    /// A sequence of input, played once for each of its gaps, in frames.
    struct Row {
        // Names the row in a failure's trace, next to the gap that was being played.
        const char* played;
        // What the number means is up to the sequence: a gap between taps, frames after a panel
        // appears, or the whole period of a steady rhythm.
        std::function<void(int frames)> play;
        // The sequence runs once for each entry. A sequence that ignores the number still needs
        // one, hence the {0} of some rows; with an empty list it would never run.
        std::vector<int> gaps;
    };
    /// Plays each row from a data folder of its own, and by default finds nothing done after it.
    void playRows(const std::vector<Row>& rows, bool nothingIsDone = true) {
        for (const auto& [played, sequence, gaps] : rows) {
            for (const int frames : gaps) {
                // The trace lives for one pass of the loop, so each failure names its own row and
                // gap.
                SCOPED_TRACE(testing::Message() << played << ", " << frames << " frames apart");
                // Diamonds, skins and reached levels are saved, so a folder shared between runs
                // would let one sequence decide how the next begins.
                freshFolder();
                sequence(frames);
                // Left out for tables with deliberate input, which does change things; their
                // sequences make their own checks.
                if (nothingIsDone) expectNothingDone();
            }
        }
    }

    void freshFolder() {
        // The running game is ended first, so that it is done with the old folder before the
        // options name another. The next start then finds no save.
        quit();
        // Counts runs, not rows: a first row with four gaps uses folders 1 to 4, and a sequence
        // that asks for further folders moves the count on. No number comes twice within a test.
        options.host.dataDir = folder.path() / std::to_string(++rows_);
    }
    /// Plays the menu of a player who comes back the next day, to a gift.
    void comeBackTomorrow() {
        // The first start leaves a save of today in the folder. The second start reads that same
        // save with the clock a day on, and so meets a returning player; a fresh folder between
        // the two would lose that.
        startInMenu();
        options.host.startTime.day += 1;
        start();
    }
    /// The same, and plays until the gift shows and `frames` more, from when nothing may change.
    void meetTheGift(int frames) {
        comeBackTomorrow();
        // The mark comes only after these frames, with the gift already on show and nothing yet
        // collected, so diamonds that a stray tap brought in would count as a change too.
        waitForItem("takeGiftBtn", frames);
        mark();
    }
    void startInSecondIntro() {
        start();
        // Set on the running game and picked up by the second start, which then begins with the
        // second introduction.
        game().firstIntroSceneCompleted = true;
        start();
        play->wait(2);
    }
    void completeWithVideo(std::string_view key) {
        startInLevel(key);
        // The video has to be ready before the run is completed, as callers go on to press the
        // complete panel's videoDiamond.
        waitForVideo();
        launch();
        fillBar();
    }

    /// Presses the back key that many times, `frames` apart, and lets as many pass after the last.
    void backs(int times, int frames) {
        for (int i = 0; i < times; ++i) {
            play->back();
            // Frames pass after the last press as well, so backs(1, 2) is one press and two
            // frames.
            play->step(frames);
        }
    }
    /// Looks at what shows, then presses the back key three times, `frames` apart, and finds nothing done.
    void backThreeTimes(int frames) {
        // What was just opened gets time to stand in view, so the first press may act on it. The
        // test is whether the second and third go through to what lies beneath, where they could
        // quit the game.
        play->wait(0.6f);
        mark();
        backs(3, frames);
        expectNothingDone();
    }
    /// Starts in the menu of a player who has yet to agree to the privacy terms, says yes to the age
    /// question, and looks at the panel.
    void answerTheAgeQuestion() {
        // The change to the save brings up the age question, and a yes to it leads to the privacy
        // panel.
        startInMenu([](singleton& save) { save.heAgreedWithPrivacy = false; });
        press("playerAgePanelYesBtn");
        play->wait(0.6f);
    }
    /// Taps where the Zorbel is, `frames` after the end of the last tap.
    void tapZorbelAgain(int frames) { tapAgain(play->toScreen(zorbelPosition()), frames); }
    /// Plays until the Zorbel can take a tap. False if it still cannot after that many seconds.
    bool waitForTheZorbel(float limit) {
        // The place is worked out anew on every try, so it holds for a Zorbel that moves. Asking
        // does not press anything.
        return play->waitUntil([&] { return play->pressable(play->toScreen(zorbelPosition())); }, limit);
    }
    /// Starts a new game, and taps its Zorbel once it can take the tap.
    void tapTheFirstIntroductionsZorbel() {
        start();
        // Without the wait the first tap could come too early and be lost, and the callers count
        // on it having been taken.
        ASSERT_TRUE(waitForTheZorbel(5));
        tapZorbel();
    }
    /// Taps where `place` says `taps` times, a press every `period` frames, each held `held` frames, and
    /// calls `after` once each tap has ended.
    void tapInRhythm(
        const std::function<Vec2()>& place, int taps, int period, int held,
        const std::function<void()>& after = [] {}) {
        // `period` runs from press to press and has to be at least `held`. With a period of 24 and
        // 9 held, the finger is down for 9 frames and up for 15.
        for (int tap = 0; tap < taps; ++tap) {
            // `place` is asked again for each press, so the taps follow a target that moves.
            play->down(place());
            play->step(held);
            play->up();
            play->step(period - held);
            // Called after the pause that follows the tap, just before the next press, so what the
            // tap set off has had that long to show.
            after();
        }
    }
    void tapZorbelInRhythm(
        int taps, int period, int held, const std::function<void()>& after = [] {}) {
        tapInRhythm([&] { return play->toScreen(zorbelPosition()); }, taps, period, held, after);
    }
    /// Taps a button `taps` times in rhythm, once it can take a tap, and tells how many of them reached it.
    /// `acted`, if given, tells whether a click that reached it did what it does.
    int tapInRhythm(std::string_view name, int taps, int period, int held,
                    const std::function<bool(const std::function<void()>& click)>& acted = {}) {
        // Starts only when the button can take a press. Otherwise early taps would be lost to the
        // settle time, and the count would say nothing about the rhythm.
        EXPECT_TRUE(play->waitUntil([&] { return play->pressable(at(name)); }, 3)) << name;
        int clicks = 0;
        onEachClick(name, [&](const std::function<void()>& click) {
            // The click always goes through to the button's own handler. Without `acted` every
            // click counts as one; with it, a click that arrived but had no effect adds 0.
            clicks += acted ? acted(click) : (click(), true);
        });
        tapInRhythm([&] { return at(name); }, taps, period, held);
        return clicks;
    }
    /// Has a button hand each of its clicks to `take`, with what it would have done.
    void onEachClick(std::string_view name, const std::function<void(const std::function<void()>&)>& take) {
        Button& button = nodeNamed(name).get<Button>();
        // The old handler is copied into the new one before the assignment replaces it, so the
        // wrapper calls what the button did before and not itself. Wrapping twice nests the two.
        button.onClick = [take, handler = button.onClick] {
            take([&] {
                // A button may have no handler, and calling an empty std::function throws. The
                // inner function refers to the wrapper's own copy, so `take` has to call it before
                // it returns and must not keep it.
                if (handler) handler();
            });
        };
    }
    /// Bounces a level's Zorbel up to a speed from which it can be slowed down three times.
    void flyFast() {
        // The diamonds are there so that SLOW can be paid for each time it is tapped.
        launchLevel(firstLevelWhere(isPlainFlight), [](singleton& save) { save.diamonds = 5000; });
        ASSERT_TRUE(bounce(40));
        // Guards the later count: each of three clicks must have speed left to take away. At a
        // reduction of 4, a speed of 12 fails here and 13 passes.
        ASSERT_GT(zeSpeed(), 3 * level().speedReductionInSlowBtn);
    }
    /// SLOW's click, which acts if it slows the Zorbel down.
    bool slowsDown(const std::function<void()>& click) {
        // Judged by the speed and not by the diamonds, so a click that charged but did not slow
        // the Zorbel would give false.
        const int before = zeSpeed();
        click();
        return zeSpeed() < before;
    }
    int zeSpeed() { return play->world().find(tags::kPen)->get<SwipeTrail>().zeSpeed; }
    /// How many frames after the menu's first the gift shows.
    int framesToTheGift() {
        // A trial run that only measures. It plays the same steps as the sequence that uses the
        // number, so the gift should come at the same frame there.
        comeBackTomorrow();
        int frames = 0;
        while (!play->item("takeGiftBtn") && frames < 300) play->step(), ++frames;
        // The limit keeps a gift that never comes from hanging the test; at 60 frames a second it
        // is five seconds.
        EXPECT_LT(frames, 300) << "no gift";
        // Leaves the trial's save behind, as the day's gift has already been offered in it.
        freshFolder();
        return frames;
    }
    /// Plays until a button has stood still, to the pixel, for the settle time, and taps it then: it takes
    /// the tap.
    void tapOnceStill(std::string_view name) {
        // The button as it was in the frame before; empty while it is not there.
        std::optional<PressTarget> last;
        double stillSince = 0;
        const auto stoodLongEnough = [&] {
            const std::vector<PressTarget> targets = pressTargets(play->world());
            const auto target =
                std::ranges::find_if(targets, [&](const PressTarget& t) { return t.node->name == name; });
            const double now = play->world().time.preciseRealNow();
            // A button that goes away forgets its history, so it has to stand still for the full
            // time once it is back.
            if (target == targets.end()) return last.reset(), false;
            // The first sight of the button and any change to it restart the clock, so only the
            // time since its last change counts.
            if (!last || !sameTo(*target, *last)) stillSince = now;
            last = *target;
            // The tap begins in the next frame; one more allows for the rounding of the clock.
            return now + play->frameSeconds >= stillSince + kSettleSeconds + play->frameSeconds;
        };
        // Success also means that `last` holds a target, which the lines below rely on.
        ASSERT_TRUE(play->waitUntil(stoodLongEnough, 5)) << name;
        // It may leave the scene as it is clicked.
        bool clicked = false;
        // The flag is a local of this method because the button may no longer exist after its
        // click, so the button cannot be asked. It is set before the handler runs.
        onEachClick(name, [&clicked](const std::function<void()>& click) {
            clicked = true;
            click();
        });
        // Asked apart from the click, so a failure tells a button that is not ready yet from a
        // press that was taken but led to no click.
        EXPECT_TRUE(play->pressable(last->reach.center())) << name;
        play->tap(last->reach.center());
        EXPECT_TRUE(clicked) << name;
    }
    // Compares exactly, with no tolerance. A fade, a change of scale or a new animator revision
    // counts as movement even while the rectangle stays where it is.
    static bool sameTo(const PressTarget& a, const PressTarget& b) {
        return a.reach.origin == b.reach.origin && a.reach.size == b.reach.size && a.opacity == b.opacity &&
               a.pivot == b.pivot && a.scale == b.scale && a.interactable == b.interactable &&
               a.animatorRevisions == b.animatorRevisions;
    }

private:
    // What the player can lose, as plain copies, so that a snapshot outlives the scene and even
    // the game it was taken from.
    struct State {
        std::string scene, level, skin;
        int diamonds;
        // One flag for each entry of the shop's list, in the list's order.
        std::vector<bool> owned;
        bool quit;
    };
    State now() {
        std::vector<bool> owned;
        for (const auto& item : game().shopList) owned.push_back(item.itemPurchased);
        // Filled by position, so the order has to match State's members. The first three are all
        // strings: swapping two of them would still compile, and only mislabel the failures.
        return {play->world().sceneName(), game().theLevel, game().activeSkin,
                game().diamonds,           owned,           play->world().quitting()};
    }

    // Written by mark() alone, so a sequence has to call it before anything is compared.
    State before_;
    int rows_ = 0;
};

// Here playRows() makes the final check after each run, so a sequence only has to mark and tap.
// The checks inside some sequences are for things that State does not hold, or for passes of a
// loop whose mark is about to be replaced.
TEST_F(UnmeantTaps, NoneSpendsBuysSkipsOpensLeavesOrQuits) {
    playRows({
        {"the shop's button twice, over a skin that can be paid",
         [&](int frames) {
             // Enough diamonds for a purchase to go through. With too few, a stray tap on a skin
             // would change nothing and the row would pass without testing anything.
             startInMenu([](singleton& save) { save.diamonds = 600; });
             mark();
             tapTwice("mainMenuShopButton", frames);
         },
         {2, 8, 16, 30}},
        {"a skin's row twice, which would switch the skin it bought back off",
         [&](int frames) {
             startInMenu([](singleton& save) { save.diamonds = 600; });
             press("mainMenuShopButton");
             play->wait(0.6f);
             // Kept from before the purchase, so the second tap falls on the same pixel even if
             // the list moves.
             const Vec2 row = at("ShopButton9SKIN");
             play->tapItem("ShopButton9SKIN");
             // Marked after the first tap, which is meant to buy and put on the skin. From here
             // the skin in use has to stay as it is.
             mark();
             tapAgain(row, frames);
         },
         {2, 8, 12}},
        {"the mode card twice, over a level",
         [&](int frames) {
             // With levels up to 30 reached, the list that opens under the finger has levels that
             // a second tap could start.
             startInMenu([](singleton& save) { reachLevel(save, 30); });
             openAndTapTwice("mainMenuModesBtn", "ModesButton1", frames);
         },
         {2, 8, 16, 30}},
        {"a list's back arrow three times, over the title",
         [&](int frames) {
             startInMenu([](singleton& save) { save.diamonds = 600; });
             for (const auto& [open, back] : {std::pair{"mainMenuShopButton", "shopHouseBtnScript"},
                                              {"mainMenuModesBtn", "modesHouseBtn"},
                                              {"ModesButton1", "levelsHouseButton"}}) {
                 // The levels list opens from the modes list and not from the title, so this pass
                 // needs one more step.
                 if (std::string_view{open} == "ModesButton1") press("mainMenuModesBtn");
                 // The inner call makes the first two taps and gives back their place, and the
                 // outer one adds the third there.
                 tapAgain(openAndTapTwice(open, back, frames), frames);
                 // Checked in each pass, because the next pass marks anew and would hide a change
                 // made in this one.
                 expectNothingDone();
                 // Closing the levels list can leave the modes list showing; this goes on to the
                 // title, where each pass starts.
                 if (play->item("modesHouseBtn")) press("modesHouseBtn");
             }
         },
         {2, 6, 12}},
        {"\"I agree\" twice, over the rate button",
         [&](int frames) {
             startInMenu([](singleton& save) { save.heAgreedWithPrivacy = false; });
             openAndTapTwice("playerAgePanelYesBtn", "iAgreeWithPrivacy", frames);
         },
         {2, 8, 16, 30}},
        {"the leaderboard's button twice, under the page's back",
         [&](int frames) {
             startInMenu();
             play->wait(0.6f);
             mark();
             tapTwice("hiScore", frames);
             // State knows nothing of the page, so this has to be checked here: the first tap
             // opens it, and the second must not reach the back button that has appeared.
             EXPECT_TRUE(play->item("closeLeaderboardBtn")) << "the page closed as it opened";
             play->back();
             // The first tap opened the leaderboard on purpose. Taking that call here keeps the
             // final check from counting it.
             ServiceCalls{*play};
         },
         {2, 8, 20}},
        {"the leaderboard's back twice, over the title's bar",
         [&](int frames) {
             startInMenu();
             press("hiScore");
             // The page is already open, so its showLeaderboard call is behind the mark, and
             // another one would mean that the title's button was hit.
             mark();
             tapTwice("closeLeaderboardBtn", frames);
         },
         {2, 8, 14}},
        {"an interstitial's continue twice, over the title's bar",
         [&](int frames) {
             startInLevel(levelKey(1, 2));
             launch();
             // Makes the interstitial certain where it would be a matter of chance. It has to be
             // set before the bar fills and the run completes.
             level().lvlInterstitialProbability = 1;
             fillBar();
             play->wait(3);
             press("mainMenuBtn");
             waitForItem("closeAdBtn");
             // The way to the menu was chosen before the ad came up, so the menu is the scene
             // expected once the ad closes. The ad's own showInterstitial is already behind the
             // mark.
             mark(scenes::kMainMenu);
             tapTwice("closeAdBtn", frames);
         },
         {2, 8, 16, 30}},
        {"the title, as it comes out of the dark after a level",
         [&](int frames) {
             leaveALevelForTheMenu();
             mark();
             // The middle of the screen, where a tap on the title would start a level and so
             // change the scene.
             tapAgain(options.host.screen.size * 0.5f, frames);
         },
         {5, 15, 30}},
        {"the retry panel, as the run ends",
         [&](int frames) {
             startInLevel(kFirstLevel);
             waitForVideo();
             launch();
             // Gives the run ten reflections since the last incarnation before it ends; the panel
             // is then expected to have its replayLast5Btn.
             game().handDrawnReflections = game().reflectionsAtLastIncarnation + 10;
             mark();
             ASSERT_TRUE(playUntilPanel());
             play->step(frames);
             play->tap(at("replayLast5Btn"));
             // A press that slips 30 pixels sideways and 10 up before it lifts. Such a short slide
             // must not count as a click on the button either.
             play->swipe(at("mainMenuBtn"), at("mainMenuBtn") + Vec2{30, 10}, 2);
         },
         {0, 3, 8}},
        {"the skip offer, as it drops in",
         [&](int frames) {
             startInLevel(kSkippable, [](singleton& save) { save.diamonds = 900; });
             // These four and the run that ends below bring up the skip offer. Taking it would
             // show twice, in the level and in the diamonds.
             countFourFailures();
             launch();
             mark();
             ASSERT_TRUE(playUntilPanel());
             waitForItem("skipLvlvBtn", frames);
             play->tap(at("skipLvlvBtn"));
         },
         {0, 5, 12, 20}},
        {"the complete panel, as the level is completed",
         [&](int frames) {
             startInLevel(kFirstLevel);
             waitForVideo();
             launch();
             // Marked before the bar fills, so completing the level must not by itself move on to
             // the next one or change the diamonds.
             mark();
             fillBar();
             play->step(frames);
             play->tap(at("videoDiamond"));
             play->tap(at("nextLvlBtn"));
         },
         {0, 4, 10}},
        {"the pause panel, as it opens over a level",
         [&](int frames) {
             launchLevel(kFirstLevel);
             pauseAndTapTheWaysOut(frames);
         },
         {1, 4, 8}},
        {"the pause panel, as it opens over the Zorbel of the first introduction",
         [&](int frames) {
             start();
             // Long enough for the introduction to have its Zorbel on the screen, where the player
             // would be tapping it.
             play->wait(8);
             mark();
             play->back();
             // Worked out once, after the pause, and used for all three taps.
             const Vec2 zorbel = play->toScreen(zorbelPosition());
             tapAgain(zorbel, frames);
             tapAgain(zorbel, frames);
             // Even once the panel has been seen, a tap meant for the Zorbel finds no button there.
             play->wait(1);
             play->tap(zorbel);
         },
         {1, 4, 8}},
        {"the pause panel, as it opens over the second introduction",
         [&](int frames) {
             startInSecondIntro();
             pauseAndTapTheWaysOut(frames);
         },
         {1, 4, 8}},
        {"the second introduction's retry panel, as the Zorbel escapes",
         [&](int frames) {
             startInSecondIntro();
             // The Zorbel is launched by the introduction itself. With nobody drawing a mirror it
             // then escapes, which brings up the retry panel.
             ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 40));
             mark();
             waitForItem("retryBtn", frames);
             play->tap(at("mainMenuBtn"));
         },
         {0, 3, 8}},
        {"outside the daily gift, as it opens",
         [&](int frames) {
             meetTheGift(frames);
             // The two taps fall above and below the gift's card, where a tap on a gift that has
             // stood for a while turns it down.
             play->tap({540, 1700});
             play->tap({540, 200});
             ASSERT_TRUE(play->item("takeGiftBtn"));
             play->wait(1);
             // Read a second later, so that a rejection that comes late is found too.
             EXPECT_EQ(logged("He rejected today's gift"), 0);
             // By now the gift has been seen, so the back key may turn it down. The final check
             // makes sure that it does no more than that, such as quitting from the title beneath.
             play->back();
         },
         {0, 6, 12}},
        {"the back key, as the title comes out of the dark and as a level starts from it",
         [&](int frames) {
             leaveALevelForTheMenu();
             play->step(frames);
             play->back();
             // A quit could follow the key with a delay, so a second passes before the check.
             play->wait(1);
             ASSERT_FALSE(play->world().quitting());
             // The press below starts a level on purpose, so the level is the scene expected. The
             // second back key, soon after, must neither undo that nor quit.
             mark(scenes::kLevel);
             press("tapAnywhereButton");
             play->step(frames);
             play->back();
         },
         {2, 20}},
        {"the free diamonds' video, until it closes by itself",
         [&](int frames) {
             completeWithVideo(kFirstLevel);
             play->wait(2.5f);
             // Read while the complete panel is in view, because the video is about to cover it.
             const Vec2 next = at("nextLvlBtn");
             press("videoDiamond");
             // Marked once the video has been asked for, so that its showRewarded is not counted,
             // and with the 30 diamonds that it pays. The taps then go on where the next button
             // was, first over the video and then over the panel. The last loop allows each tap
             // three frames besides its gap and stays below 18: a gap of 2 gives three more taps,
             // a gap of 5 gives two.
             mark("", 30);
             while (play->item("closeAdBtn")) tapAgain(next, frames);
             // Until just before the panel could have been seen again.
             for (int tapped = 0; tapped + frames + 3 < 18; tapped += frames + 3) tapAgain(next, frames);
         },
         {2, 5}},
    });
}

// The back key, the Zorbel and the play area wait as buttons do, for what they act on to stand in view, and
// what the player does deliberately still acts at once.
TEST_F(UnmeantTaps, BacksAndTapsActOnlyOnWhatHasBeenSeenAndNoSwipeIsLost) {
    // The table ends with `false`, as many sequences here are meant to change something. The
    // deliberate ones keep the others honest: a game that ignored all input would pass every check
    // that nothing was done.
    playRows(
        {
            {"the back key three times on the shop, the modes list and the levels over it",
             [&](int frames) {
                 for (const auto& openers :
                      std::vector<std::vector<const char*>>{{"mainMenuShopButton"},
                                                            {"mainMenuModesBtn"},
                                                            {"mainMenuModesBtn", "ModesButton1"}}) {
                     freshFolder();
                     startInMenu([](singleton& save) { reachLevel(save, 30); });
                     for (const char* opener : openers) press(opener);
                     backThreeTimes(frames);
                 }
             },
             {2, 8, 20}},
            {"the back key three times on the privacy panel, where it only notes that it was pressed",
             [&](int frames) {
                 answerTheAgeQuestion();
                 backThreeTimes(frames);
                 // Three presses, one note: the panel takes the first, and the other two come too
                 // soon after it to act.
                 EXPECT_EQ(logged("You pressed Escape in the Gear Panel"), 1);
             },
             {2, 8, 20}},
            {"the back key three times on the leaderboard's page, as it opens and once it has",
             [&](int frames) {
                 startInMenu();
                 // At 0 the key comes while the page is still opening; at 1 the first press may
                 // close the page, and the other two must not quit from the title.
                 for (const float looked : {0.0f, 1.0f}) {
                     play->wait(0.6f);
                     play->tapItem("hiScore");
                     play->wait(looked);
                     mark();
                     backs(3, frames);
                     expectNothingDone();
                     // Brings the second pass back to the title if the page stayed open.
                     if (play->item("closeLeaderboardBtn")) play->pressBack();
                 }
             },
             {2, 8, 20}},
            {"the back key as the gift shows, and on it three times once it has stood",
             [&](int frames) {
                 meetTheGift(frames);
                 backs(1, 2);
                 EXPECT_TRUE(play->item("takeGiftBtn")) << "turned down unseen";
                 play->wait(1);
                 EXPECT_EQ(logged("He rejected today's gift"), 0);
                 backs(3, frames);
                 // Of the three presses the first turns the gift down. A count of 1 shows that it
                 // was taken, and expectNothingDone() that the others did not reach the title.
                 EXPECT_EQ(logged("He rejected today's gift"), 1) << "a gift that has stood";
                 expectNothingDone();
             },
             {2, 8, 20}},
            {"Modes, Shop, the title or the leaderboard's button, pressed before the gift shows and held "
             "through its arrival",
             [&](int frames) {
                 const int toTheGift = framesToTheGift();
                 for (const char* name :
                      {"mainMenuModesBtn", "mainMenuShopButton", "tapAnywhereButton", "hiScore"}) {
                     SCOPED_TRACE(name);
                     freshFolder();
                     comeBackTomorrow();
                     // Stops `frames` short of the gift. If it shows after 90 frames and the gap
                     // is 12, the press begins at 78, the gift comes at 90, and the finger lifts
                     // at 110.
                     play->step(toTheGift - frames);
                     mark();
                     // The title is pressed above the gift's card, where the gift's shade will lie.
                     const bool title = std::string_view{name} == "tapAnywhereButton";
                     const Vec2 pressed = title ? Vec2{540, 1700} : at(name);
                     // Makes sure that the press starts on the button the trace names and not on
                     // something above it; otherwise the rest would prove nothing.
                     const Node* under = elementAt(play->world(), pressed);
                     ASSERT_TRUE(under && under->name == name);
                     play->down(pressed);
                     // Holds on for 20 frames beyond the expected arrival, so the finger lifts
                     // when the gift is already there.
                     play->step(frames + 20);
                     ASSERT_TRUE(play->item("takeGiftBtn")) << "the gift came too late for the press";
                     play->up();
                     play->wait(1);
                     const bool offered = play->item("takeGiftBtn").has_value();
                     EXPECT_TRUE(offered) << "turned down unseen";
                     EXPECT_EQ(logged("He rejected today's gift"), 0);
                     for (const char* list : {"modesHouseBtn", "shopHouseBtnScript"})
                         EXPECT_FALSE(play->item(list)) << list << " opened under the gift";
                     // With no gift left there is nothing to take. The failure is already noted,
                     // and the next button still gets its turn.
                     if (!offered) continue;
                     // Proves that the offered gift still works: taking it has to pay exactly the
                     // daily reward, once.
                     mark("", giftPanel::dailyReward);
                     press("takeGiftBtn");
                     expectNothingDone();
                 }
             },
             {4, 12, 30}},
            {"deliberately: outside a gift that has stood a second",
             [&](int) {
                 meetTheGift(0);
                 play->wait(1);
                 play->tap({540, 1700});
                 EXPECT_EQ(logged("He rejected today's gift"), 1);
                 EXPECT_TRUE(play->waitUntil([&] { return !play->item("takeGiftBtn"); }, 2));
                 expectNothingDone();
             },
             {0}},
            {"\"I agree\", then another tap a frame or two later",
             [&](int frames) {
                 answerTheAgeQuestion();
                 // Both places are read while the panel is open, as agreeing closes it.
                 const Vec2 disagree = at("iDontAgreeWithPrivacyBTN"), board = at("hiScore");
                 mark();
                 play->tapItem("iAgreeWithPrivacy");
                 play->step(frames);
                 // A gap of 1 taps the leaderboard's button; 0 and 2 tap the button for
                 // disagreeing.
                 play->tap(frames % 2 ? board : disagree);
                 expectNothingDone();
                 // The first tap must have counted, and the second must not have taken the
                 // agreement back.
                 EXPECT_TRUE(game().heAgreedWithPrivacy);
             },
             {0, 1, 2}},
            {"the Zorbel twice on a level of one message, and three times on the first level",
             [&](int frames) {
                 for (const int taps : {2, 3}) {
                     freshFolder();
                     // Two taps go with level 3, which has one message, and three with level 1. In
                     // each case the taps would be enough to launch the Zorbel if hurried ones
                     // counted.
                     startInLevel(levelKey(1, taps == 2 ? 3 : 1));
                     tapZorbel();
                     for (int tap = 1; tap < taps; ++tap) tapZorbelAgain(frames);
                     play->wait(1.5f);
                     EXPECT_EQ(level().clicksOnZorbel, 1) << taps << " taps";
                     // Still at rest, so the hurried taps did not launch it.
                     EXPECT_EQ(zorbelVelocity(), Vec2{}) << taps << " taps";
                 }
             },
             {2, 8, 14}},
            {"the Zorbel twice in the first introduction",
             [&](int frames) {
                 // An ASSERT inside a helper only ends the helper. This wrapper ends the sequence
                 // too, so that it does not go on without a Zorbel to tap.
                 ASSERT_NO_FATAL_FAILURE(tapTheFirstIntroductionsZorbel());
                 tapZorbelAgain(frames);
                 play->wait(1);
                 // The answer to the first tap. A second tap that counted would have replaced it
                 // by the next one.
                 EXPECT_EQ(textOf("speech"), "Yes, I've noticed you tapped me");
             },
             {2, 8, 14}},
            {"deliberately: the first introduction's Zorbel eight times at a steady pace, held a while",
             [&](int period) {
                 ASSERT_NO_FATAL_FAILURE(tapTheFirstIntroductionsZorbel());
                 // The first message fades in before any other can follow it.
                 play->wait(1.2f);
                 std::string said = textOf("speech");
                 // The finger is always up for 15 frames and down for the rest: 9, 12 or 15 frames
                 // at the three periods.
                 tapZorbelInRhythm(8, period, period - 15, [&] {
                     // Compared with the text after the tap before, so each single tap has to
                     // bring a new message, not just the eight together.
                     EXPECT_NE(textOf("speech"), said);
                     said = textOf("speech");
                 });
             },
             {24, 27, 30}},
            {"deliberately: a level's Zorbel at a steady pace, as many times as its messages need",
             [&](int period) {
                 for (const int number : {1, 3}) {
                     freshFolder();
                     startInLevel(levelKey(1, number));
                     ASSERT_TRUE(waitForTheZorbel(3));
                     // One tap brings up each message and one more launches the Zorbel. Level 3
                     // has a single message and so takes two.
                     const int taps = static_cast<int>(level().introText.size()) + 1;
                     tapZorbelInRhythm(taps, period, period - 15);
                     EXPECT_EQ(level().clicksOnZorbel, taps) << "level " << number;
                     EXPECT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 2));
                 }
             },
             {24, 30}},
            {"deliberately: the graphics and sound buttons, and SLOW in flight, at a steady pace, held 100 "
             "to "
             "250 ms",
             [&](int period) {
                 for (const int held : {6, 15}) {
                     SCOPED_TRACE(testing::Message() << "held " << held << " frames");
                     freshFolder();
                     startInMenu();
                     // Makes a check for tapInRhythm() out of anything that reads a setting: it
                     // runs the click and tells whether the value differs afterwards.
                     const auto settingChanges = [](const auto& setting) {
                         return [setting](const std::function<void()>& click) {
                             const auto before = setting();
                             click();
                             return setting() != before;
                         };
                     };
                     EXPECT_EQ(tapInRhythm("graphicsButton", 6, period, held,
                                           settingChanges([] { return game().graphicsQuality; })),
                               6);
                     // The sound button works on two settings, so they are compared as a pair, and
                     // a click counts if either changes.
                     EXPECT_EQ(tapInRhythm("sound_btn_pressed", 6, period, held, settingChanges([] {
                                               return std::pair{game().soundIsOn, game().soundFXIsOn};
                                           })),
                               6);
                     // The menu's part is over; SLOW needs a level in flight, begun from a new
                     // save.
                     freshFolder();
                     ASSERT_NO_FATAL_FAILURE(flyFast());
                     EXPECT_EQ(tapInRhythm("slowBtn", 3, period, held,
                                           [&](const auto& click) { return slowsDown(click); }),
                               3);
                 }
             },
             {21, 24, 27, 30}},
            {"the graphics and sound buttons, and SLOW in flight, twice and three times in a hurry",
             [&](int frames) {
                 for (const int taps : {2, 3}) {
                     SCOPED_TRACE(testing::Message() << taps << " taps");
                     freshFolder();
                     startInMenu();
                     // Held for one frame, with a period two longer than the gap: a gap of 2
                     // presses every 4 frames and leaves 3 between release and press.
                     EXPECT_EQ(tapInRhythm("graphicsButton", taps, frames + 2, 1), 1);
                     EXPECT_EQ(tapInRhythm("sound_btn_pressed", taps, frames + 2, 1), 1);
                     freshFolder();
                     ASSERT_NO_FATAL_FAILURE(flyFast());
                     const int diamonds = game().diamonds;
                     // Asked before the taps, as it is the price at that moment that the one click
                     // pays.
                     const auto price = nodeNamed("slowBtn").get<slowBtn>().gimmeCurrentSlowPrice();
                     EXPECT_EQ(tapInRhythm("slowBtn", taps, frames + 2, 1), 1);
                     // Exactly one price is gone, so the taps that did not count were not charged
                     // for either.
                     EXPECT_EQ(game().diamonds, diamonds - static_cast<int>(price));
                 }
             },
             {2, 8, 14}},
            {"the Zorbel eight times in a hurried run",
             [&](int) {
                 startInLevel(levelKey(1, 1));
                 ASSERT_TRUE(waitForTheZorbel(3));
                 // Eight taps, 9 frames apart, last 72 frames, over a second. That only the first
                 // counts shows that time since that first tap is not enough: a hurried run does
                 // not get through just by going on.
                 tapZorbelInRhythm(8, 9, 4);
                 EXPECT_EQ(level().clicksOnZorbel, 1);
             },
             {0}},
            {"the second introduction paused as its completed run waits and dims, and left for the menu",
             [&](int frames) {
                 startInSecondIntro();
                 ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 40));
                 // Set in flight to complete the run without playing it out; the Zorbel coming to
                 // a halt shows that it took effect.
                 game().thisLevelReflections = 2;
                 ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() == Vec2{}; }, 10));
                 // At 60 frames a second the gaps up to 110 fall in the two seconds of waiting,
                 // and 125 and 140 in the dimming that follows.
                 play->step(frames);
                 press("pauseBtn");
                 press("mainMenuBtn");
                 bool completeOverPause = false;
                 EXPECT_TRUE(play->waitUntil(
                     [&] {
                         // Looked at in every frame and remembered, since the two panels might
                         // show together only briefly before the menu comes.
                         completeOverPause |= play->item("nextLvlBtn") && play->item("keep_playing_btn");
                         return play->world().sceneName() == scenes::kMainMenu;
                     },
                     5));
                 EXPECT_FALSE(completeOverPause);
             },
             // Two seconds after the halt the scene dims for two thirds of a second, and then it is complete.
             {60, 90, 110, 125, 140}},
            {"deliberately: the same pause, and Resume",
             [&](int) {
                 startInSecondIntro();
                 ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 40));
                 game().thisLevelReflections = 2;
                 ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() == Vec2{}; }, 10));
                 play->wait(1);
                 press("pauseBtn");
                 press("keep_playing_btn");
                 // The pause must only put off the completion: once resumed, the run still has to
                 // end in its complete panel.
                 EXPECT_TRUE(play->waitUntil([&] { return play->item("nextLvlBtn").has_value(); }, 4));
             },
             {0}},
            {"the second introduction's Retry, and the back key as the finger leaves it",
             [&](int frames) {
                 startInSecondIntro();
                 ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 40));
                 waitForItem("retryBtn");
                 // Waits until both inputs would be taken on their own, so that only their order
                 // and distance decide the outcome.
                 ASSERT_TRUE(play->waitUntil(
                     [&] { return play->backWouldBeTaken() && play->pressable(at("retryBtn")); }, 3));
                 play->down(at("retryBtn"));
                 play->step();
                 play->up();
                 if (frames > 0) play->step(frames);
                 // With a gap of 0 no frame passes between the release and the key.
                 play->back();
                 play->wait(1);
                 EXPECT_EQ(play->world().sceneName(), scenes::kSecondIntro);
                 // Either outcome is fine, running or paused with its panel. Time stopped with no
                 // panel to resume from would leave the player stuck.
                 EXPECT_TRUE(play->world().time.scale == 1 || play->item("keep_playing_btn"))
                     << "standing still, with no pause panel";
             },
             {0, 1, 2}},
            {"a swipe just after Resume, or a second later",
             [&](int frames) {
                 launchLevel(kFirstLevel);
                 play->pressBack();
                 play->wait(0.6f);
                 press("keep_playing_btn");
                 play->step(frames);
                 // Puts the Zorbel below the centre and sends it up. The mirror drawn next crosses
                 // its path just above the centre, so the reflection is certain if the swipe was
                 // taken.
                 put({0, -1}, {0, 2});
                 const int before = game().handDrawnReflections;
                 drawMirror({-0.35f, 0}, {0.35f, 0.1f}, 2);
                 play->wait(0.5f);
                 // One more means that the swipe made a mirror and the mirror was hit, even 2
                 // frames after Resume.
                 EXPECT_EQ(game().handDrawnReflections, before + 1);
                 EXPECT_FALSE(level().thereIsAPanelOnTheScreen());
             },
             {2, 8, 16, 60}},
            {"deliberately: the back key on a title that has stood a second",
             [&](int) {
                 startInMenu();
                 play->wait(1);
                 backs(1, 2);
                 EXPECT_TRUE(play->world().quitting());
             },
             {0}},
            {"deliberately: two taps on the Zorbel 0.7 s apart",
             [&](int) {
                 startInLevel(levelKey(1, 3));
                 tapZorbel();
                 EXPECT_EQ(level().clicksOnZorbel, 1);
                 play->wait(0.7f);
                 const std::string shown = textOf("missionText");
                 // The message may still be appearing, so any part of it from its start will do,
                 // as long as it is not empty.
                 EXPECT_TRUE(!shown.empty() && level().introText.front().text.starts_with(shown)) << shown;
                 play->tap(play->toScreen(zorbelPosition()));
                 // With one message on this level, the second tap launches the Zorbel.
                 EXPECT_TRUE(play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 2));
             },
             {0}},
            {"deliberately: the pause button and the Zorbel, a second into a level and not in its dark",
             [&](int) {
                 startInMenu();
                 play->loadLevel(kFirstLevel);
                 ASSERT_TRUE(play->waitUntil([&] { return play->item("pauseBtn").has_value(); }));
                 const Vec2 pause = at("pauseBtn");
                 const auto answer = [&] {
                     return play->pressable(pause) && play->pressable(play->toScreen(zorbelPosition()));
                 };
                 play->wait(0.8f);
                 // Neither may take a press yet. Together with the wait below, this puts the
                 // moment between 0.8 and 1.5 seconds after the pause button first shows.
                 EXPECT_FALSE(play->pressable(pause) || play->pressable(play->toScreen(zorbelPosition())));
                 EXPECT_TRUE(play->waitUntil(answer, 0.7f));
             },
             {0}},
            {"deliberately: one tap on each button, the moment it has stood still for the settle time",
             [&](int) {
                 startInMenu([](singleton& save) {
                     save.heAgreedWithPrivacy = false;
                     save.diamonds = 600;
                 });
                 // The order is a route: each tap opens the screen on which the next button
                 // stands, from the age question to the start of a level.
                 for (const char* name :
                      {"playerAgePanelYesBtn", "iAgreeWithPrivacy", "mainMenuShopButton",
                       "shopHouseBtnScript", "mainMenuModesBtn", "ModesButton1", "LevelButton0101"})
                     tapOnceStill(name);
                 play->wait(2.2f);
                 tapOnceStill("pauseBtn");
                 tapOnceStill("keep_playing_btn");
                 launch();
                 // As in the retry panel's row, set before the run ends.
                 game().handDrawnReflections = game().reflectionsAtLastIncarnation + 10;
                 ASSERT_TRUE(playUntilPanel());
                 tapOnceStill("retryBtn");
                 // Starts the game anew in the same folder and a day later, which brings the gift
                 // with the last button to be tried.
                 comeBackTomorrow();
                 tapOnceStill("takeGiftBtn");
             },
             {0}},
        },
        false);
}

}  // namespace
}  // namespace zorbel
