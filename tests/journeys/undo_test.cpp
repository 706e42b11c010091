/*
 * Lets runs fail, watches the reward video and checks that the game goes back to an earlier bounce
 * and launches again from there. A snapshot taken right after the second bounce is compared with
 * the state after the undo, which comes five bounces later. The order is strict: the video must be
 * loaded before the launch, the run must end in its panel, and the restored state must be read
 * while the countdown still holds the Zorbel. Further tests cover special levels, a video closed
 * early and the video of a completed level.
 */
#include "engine/physics/body.h"
#include "engine/physics/point_effector.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "objects/spinning_diamond.h"
#include "objects/stop_watch.h"
#include "play/aid_buttons.h"
#include "play/counters.h"
#include "play/swipe_trail.h"
#include "services/ad_manager.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

class Undo : public LevelTest {
protected:
    /// What an undo brings back.
    struct Snapshot {
        Vec2 position, velocity;
        // Compared as a whole, so a single wrong entry fails the check. The order is the one in
        // which snapshot() fills it.
        std::vector<int> counts;
        float progress;
    };

    void launchWithVideo(std::string_view key, const std::function<void(singleton&)>& prepare = {}) {
        startInLevel(key, prepare);
        // The wait also outlasts the shake of an exploding planet, which would throw the swipes off.
        for (std::size_t text = 0; text < level().introText.size(); ++text) tapZorbel();
        // The video has to be ready before the launch, because the failed run's offer to undo
        // depends on it.
        ASSERT_TRUE(play->waitUntil([] { return AdManager::Instance->rewardVideoAdWasLoadedThisLvl; }));
        launch();
    }

    Snapshot snapshot() {
        const auto& pen = play->world().find(tags::kPen)->get<SwipeTrail>();
        // Counters that the level does not use are entered as 0 without being read, so they
        // compare as equal before and after.
        return {zorbelPosition(),
                zorbelVelocity(),
                {game().thisLevelReflections, pen.zeSpeed, game().diamonds, level().gateLife,
                 level().diamondsCollectedThisLevel,
                 levelCountsMirrors() ? countingMirrors::countMirr->getTheNumberOfMirrors() : 0,
                 levelCountsVertices() ? countingVertices::countVertex->getTheNumberOfVertices() : 0},
                play->world().find(tags::kProgressBar)->get<Slider>().value()};
    }

    /// Bounces seven times and lets the run fail. Gives the state right after the second bounce.
    Snapshot failAfterSevenBounces(const std::function<void()>& meanwhile = [] {}) {
        // Two bounces come before the snapshot and 4 + 1 after it, so at the end the kept state
        // lies exactly five bounces back.
        EXPECT_TRUE(bounce());
        EXPECT_TRUE(bounceTowards({}));
        const Snapshot kept = snapshot();
        EXPECT_TRUE(bounce(4));
        // Runs between the sixth and the seventh bounce. What it changes is later than the
        // snapshot, so the undo must take it back.
        meanwhile();
        EXPECT_TRUE(bounce());
        EXPECT_TRUE(playUntilPanel());
        play->wait(2);
        return kept;
    }

    void watchTheVideo() {
        ASSERT_TRUE(play->tapItem("replayLast5Btn"));
        // Returns as soon as the hold before the relaunch begins, so the caller can look at the
        // restored state before anything moves.
        ASSERT_TRUE(play->waitUntil([] { return game().pauseAfterRedoLast5; }, 10));
    }

    // Must follow watchTheVideo() directly, while the Zorbel is still held. Counts have to match
    // exactly, while progress and position are given a small tolerance.
    void expectRelaunchFrom(const Snapshot& kept) {
        const Snapshot restored = snapshot();
        EXPECT_EQ(restored.counts, kept.counts);
        EXPECT_NEAR(restored.progress, kept.progress, 0.01);
        EXPECT_LT(glm::distance(restored.position, kept.position), 0.25f);
        ASSERT_TRUE(play->waitUntil([] { return !game().pauseAfterRedoLast5; }, 3.7f));
        // Nothing may move during the countdown, so the position is compared exactly with the one
        // read at its start.
        EXPECT_EQ(zorbelPosition(), restored.position);
        // A dot product above 0.99 allows the direction to be off by about 8 degrees. The speed is
        // not compared here.
        EXPECT_GT(glm::dot(normalized(zorbelVelocity()), normalized(kept.velocity)), 0.99f);
    }
};

TEST_F(Undo, RestoresTheKeptBounceAndCanBeEarnedAgain) {
    launchWithVideo(levelKey(1, 3), [](singleton& save) { save.diamonds = 100; });
    // Raises the goal far above seven reflections, so that the run ends in a failure and not in a
    // win.
    level().totalProgress = 100;
    const Snapshot kept = failAfterSevenBounces([&] {
        // Spends diamonds after the kept bounce. The snapshot holds the balance, so the undo has
        // to refund them.
        play->tapItem("slowBtn");
        EXPECT_LT(game().diamonds, 100);
    });
    watchTheVideo();
    EXPECT_FALSE(level().thereIsAPanelOnTheScreen());
    EXPECT_EQ(textOf("countDownText"), "3");
    EXPECT_FALSE(play->item("slowBtn")->interactable);
    // Drawing must stay locked during the countdown, so this swipe may leave no mirror.
    drawMirror({-2, 2}, {2, 2});
    EXPECT_TRUE(mirror().empty());
    expectRelaunchFrom(kept);
    EXPECT_NEAR(glm::length(zorbelVelocity()), glm::length(kept.velocity), 1e-3);

    // Plays on from the restored state, with no reload in between, to show that a second video
    // brings a second undo.
    const Snapshot keptNext = failAfterSevenBounces();
    watchTheVideo();
    expectRelaunchFrom(keptNext);
}

// Using SLOW doubles its price, from 2 to 4 or from 0.5 to 1. The fractional case shows that the
// undo restores the price without rounding it.
TEST_F(Undo, GivesBackTheSlowPriceOfTheKeptBounceToTheHalfDiamond) {
    // A beginner's level asks 2 diamonds for SLOW, and the shop's discount halves that twice.
    for (const auto& [discount, kept, doubled] : {std::tuple{false, "2", "4"}, {true, "0.5", "1"}}) {
        SCOPED_TRACE(discount ? "discount" : "full price");
        launchWithVideo(levelKey(1, 3), [&](singleton& save) {
            save.diamonds = 100;
            save.findShopItem(items::kHalfSlowPrice)->itemPurchased = discount;
        });
        level().totalProgress = 100;
        // Looked up after each start, since the button belongs to the level that has just been
        // loaded.
        const slowBtn& slow = *play->world().findComponents<slowBtn>().front();
        failAfterSevenBounces([&] {
            EXPECT_EQ(slow.displayedPrice->text, kept);
            play->tapItem("slowBtn");
            EXPECT_EQ(slow.displayedPrice->text, doubled);
        });
        watchTheVideo();
        EXPECT_EQ(slow.displayedPrice->text, kept);
    }
}

TEST_F(Undo, IsRightOnEveryKindOfLevel) {
    for (const auto kind :
         {&LevelConfig::lvlHasStopWatchObject, &LevelConfig::levelHasMirrorCount,
          &LevelConfig::levelHasVertexCount, &LevelConfig::levelHasToConsumeMirrors,
          &LevelConfig::levelHasToConsumeVertex, &LevelConfig::levelHasGate,
          &LevelConfig::levelNeedsToCollectAllSpawnedDiamonds, &LevelConfig::levelHasComfortZone}) {
        // Takes the first level with each feature, so the test does not depend on fixed level
        // numbers.
        const std::string key = firstLevelWhere([&](const LevelConfig& config) { return config.*kind; });
        SCOPED_TRACE(key);
        launchWithVideo(key);
        const Snapshot kept = failAfterSevenBounces();
        watchTheVideo();
        expectRelaunchFrom(kept);
        // The relaunched run must still be able to reach an end.
        EXPECT_TRUE(playUntilPanel());
    }
}

TEST_F(Undo, GivesBackTheTimeOfARunThatRanOutOfItAndTheClockCanEndItAgain) {
    launchWithVideo(levelKey(1, 30));
    auto& watch = *play->world().findComponents<stopWatch>().front();
    const auto elapsed = [&] { return watch.gimmeCurenttimeElapsedSinceStartOfCountdown(); };
    const auto runOutOfTime = [&] {
        // Moves the elapsed time to the level's full time, so the run is lost without waiting for
        // the clock.
        watch.setThisCurenttimeElapsedSinceStartOfCountdown(static_cast<float>(level().stopWatchStartTime));
        ASSERT_TRUE(playUntilPanel());
        EXPECT_TRUE(level().playerRanOutOfTime);
    };
    ASSERT_TRUE(bounce(2));
    const float kept = elapsed();
    // Two bounces before the reading and five after it, the same distance that
    // failAfterSevenBounces() uses.
    ASSERT_TRUE(bounce(5));
    runOutOfTime();
    play->wait(2);

    watchTheVideo();
    play->wait(3);
    // Three seconds after the restore the clock must still stand, because the countdown holds it.
    // After 0.8 s more it has gained about 0.3 s, which puts the release near 3.5 s.
    EXPECT_NEAR(elapsed(), kept, 0.1);
    EXPECT_FALSE(level().playerRanOutOfTime);
    play->wait(0.8f);
    EXPECT_NEAR(elapsed(), kept + 0.3f, 0.1);
    runOutOfTime();
}

TEST_F(Undo, LeavesOutADiamondThatWasFadingAtTheKeptBounce) {
    launchWithVideo(firstLevelWhere(&LevelConfig::levelNeedsToCollectAllSpawnedDiamonds));
    ASSERT_TRUE(bounce());
    // Read before the diamond is taken. After the undo the count must be the same again.
    const int spawned = level().diamondsSpawnedThisLevel;
    // Places the mirror without waiting for the bounce, which leaves time to take the diamond
    // while the second reflection is still to come.
    aimMirror({});
    ASSERT_EQ(game().handDrawnReflections, 1);
    const Ref<Node> taken = *play->world().findAll(tags::kDiamond).back();
    // Reports the touch straight to the diamond's scripts, so the Zorbel does not have to be
    // steered into it.
    tellScripts(*taken, [&](Script& script) { script.onTriggerEnter(zorbel()); });
    ASSERT_TRUE(play->waitUntil([] { return game().handDrawnReflections == 2; }, 1));
    // The reference is tested first, since a diamond that is already gone could not be asked. It
    // has to exist still and be marked as collected at the moment of the kept bounce.
    ASSERT_TRUE(taken && taken->get<spinningDiamond>().isCollected());

    ASSERT_TRUE(bounce(5) && playUntilPanel());
    play->wait(2);
    watchTheVideo();
    EXPECT_EQ(level().diamondsSpawnedThisLevel, spawned);
}

TEST_F(Undo, IsNotSetOffByTheVideoOfACompletedLevel) {
    launchWithVideo(kFirstLevel);
    // The goal equals the number of bounces, so the run is won, yet it is as long as the failed
    // runs that can be undone.
    level().totalProgress = 7;
    ASSERT_TRUE(bounce(7));
    play->wait(3);
    ASSERT_TRUE(play->tapItem("videoDiamond"));
    ASSERT_TRUE(play->waitUntil([] { return AdManager::Instance->rewardVideoWasWatchedCompletely; }));
    play->wait(3);
    // Read after the video's reward has had time to arrive, so that the change of level can be
    // shown to pay nothing more.
    const int paid = game().diamonds;

    ASSERT_TRUE(play->tapItem("nextLvlBtn"));
    // Waits the full three seconds in the good case: the next level must not begin with the hold
    // that follows an undo.
    EXPECT_FALSE(play->waitUntil([] { return game().pauseAfterRedoLast5; }, 3));
    EXPECT_EQ(game().diamonds, paid);
}

TEST_F(Undo, BringsASwallowedZorbelBackAtItsFullSize) {
    launchWithVideo(
        firstLevelWhere([](const LevelConfig& config) { return config.levelHasBlackHoleGravity; }));
    const Vec3 scale = zorbel().transform().localScale;
    const auto& pull = *play->world().findComponents<PointEffector>().front();
    const Vec2 hole = pull.transform().position();
    // Drops the Zorbel from 1.2 above the hole, moving down at 2, and expects it to shrink to less
    // than a tenth of its size.
    const auto fallIn = [&] {
        zorbel().transform().setPosition(hole + Vec2{0, 1.2f});
        zorbel().get<Body>().velocity = {0, -2};
        ASSERT_TRUE(playUntilPanel());
        EXPECT_TRUE(level().playerHitTheBlackHole);
        EXPECT_LT(zorbel().transform().localScale.x, scale.x / 10);
    };
    zorbel().transform().setPosition(Vec2{0, 1.6f});  // clear of the hole
    // Aims at the point that the Zorbel is coming from, which sends it back on its own path and
    // keeps it clear of the hole. At (0, 1.6) with velocity (1, 0), the target is (-1, 1.6).
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(bounceTowards(zorbelPosition() - zorbelVelocity()));
    fallIn();
    play->wait(2);

    watchTheVideo();
    EXPECT_EQ(zorbel().transform().localScale, scale);
    EXPECT_FALSE(level().playerHitTheBlackHole);
    // Outlasts the countdown. The force just above the hole must then point down again, so the
    // pull has come back with the relaunch.
    play->wait(3.6f);
    EXPECT_LT(pull.forceAt(hole + Vec2{0, 1}).y, 0);
    fallIn();
}

TEST_F(Undo, AVideoClosedEarlyWithdrawsTheOffer) {
    launchWithVideo(levelKey(1, 3));
    level().totalProgress = 100;
    failAfterSevenBounces();
    ASSERT_TRUE(play->tapItem("replayLast5Btn"));
    // One second is not enough to reach the end of the video, so closing it now must earn nothing.
    play->wait(1);
    ASSERT_TRUE(play->tapItem("closeAdBtn"));
    play->wait(2);
    EXPECT_FALSE(play->item("replayLast5Btn"));
    EXPECT_TRUE(play->item("retryBtn"));
    // Still all seven reflections, which shows that nothing was taken back.
    EXPECT_EQ(game().thisLevelReflections, 7);
}

}  // namespace
}  // namespace zorbel
