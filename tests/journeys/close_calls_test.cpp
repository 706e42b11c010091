// What happens when a bounce, the end of a run and something else fall into the same frame.

#include "play/swipe_trail.h"
#include "scenes/tuning.h"
#include "support/objects_test.h"

namespace zorbel {
namespace {

/// Clears the mirror after the physics of the next frame, as a ripple does.
class Melter final : public Script {
    void onFrame() override {
        // The trail is looked up on the script's own node, so a Melter has to be added to the node
        // that holds it.
        node().get<SwipeTrail>().destroyAllMirrorsOnTheScreen();
        // Works for one frame only; otherwise it would also clear the mirrors drawn later in the
        // test.
        setEnabled(false);
    }
};

class CloseCalls : public ObjectsTest {
protected:
    /// Launches the first level, and leaves its Zorbel at rest above a mirror.
    void parkAboveAMirror() {
        launchLevel(kFirstLevel, [](singleton& save) { save.diamonds = 100; });
        put({});
        drawMirror({-1, -1}, {1, -1});
    }
    /// The Zorbel reaches that mirror in the next frame.
    void dropOntoTheMirror() { put({0.1f, -0.82f}, {0, -2}); }
};

TEST_F(CloseCalls, DeleteChargesNothingForAMirrorThatBreaksAsItIsPressed) {
    parkAboveAMirror();
    const Vec2 bin = play->item("garbageBtn")->rect.center();
    ASSERT_TRUE(play->waitUntil([&] { return play->pressable(bin); }, 1));
    // The press gets a frame of its own while the mirror is still whole. The Zorbel is dropped
    // only then, so the release and the bounce fall into the same frame.
    play->down(bin);
    play->step();
    dropOntoTheMirror();
    play->up();
    play->step();
    EXPECT_EQ(game().thisLevelReflections, 1);
    EXPECT_EQ(game().diamonds, 100);
    EXPECT_TRUE(shows("No mirror\non the\nscreen"));
}

TEST_F(CloseCalls, AMirrorMeltedInTheFrameOfItsBounceReflectsOnceOrNotAtAll) {
    for (const bool beforeTheBounce : {true, false}) {
        SCOPED_TRACE(beforeTheBounce);
        parkAboveAMirror();
        dropOntoTheMirror();
        // Melted first, the mirror is gone before the Zorbel arrives, which falls on with no
        // reflection. Melted by the script, it has already reflected once, and the Zorbel rises.
        if (beforeTheBounce) {
            the<SwipeTrail>().destroyAllMirrorsOnTheScreen();
        } else {
            the<SwipeTrail>().node().add<Melter>();
        }
        play->step(2, 0.1f);
        EXPECT_EQ(game().thisLevelReflections, beforeTheBounce ? 0 : 1);
        EXPECT_EQ(zorbelVelocity().y < 0, beforeTheBounce);
        EXPECT_TRUE(mirror().empty());
        // A further bounce shows that the melted mirror left nothing behind that would stop the
        // next one from working.
        EXPECT_TRUE(bounceTowards({}));
    }
}

TEST_F(CloseCalls, AZorbelThatIsBeingSwallowedSinksThroughAMirror) {
    launchLevel(firstLevelWhere(&LevelConfig::levelHasBlackHole));
    put({});
    play->wait(4);  // the planet explodes
    const Vec2 hole = tuning::kBlackHolePosition;
    // The mirror lies 0.2 above the hole and the Zorbel starts 1 above it, so the fall has to
    // cross the mirror.
    drawMirror(hole + Vec2{-0.3f, 0.2f}, hole + Vec2{0.3f, 0.2f});
    put(hole + Vec2{0, 1}, {0, -2});
    ASSERT_TRUE(playUntilPanel());
    EXPECT_TRUE(level().playerHitTheBlackHole);
    EXPECT_EQ(game().thisLevelReflections, 0);
    EXPECT_EQ(zorbelVelocity(), Vec2{});
}

TEST_F(CloseCalls, ALevelWonAsItsRunFailsCanBeKeptPlayingToItsEnd) {
    launchLevel(kFirstLevel);
    ASSERT_TRUE(bounce() && playUntilPanel());
    // The run has already ended; filling the bar by hand is what turns it into a won level that
    // offers to be kept playing.
    tagged(tags::kProgressBar).front()->get<Slider>().setValue(1);
    play->wait(4);
    put({});
    ASSERT_TRUE(play->tapItem("keepPlayingThisLvlBtn"));

    ASSERT_TRUE(bounce());
    // One bounce before the panel and one after it leave the speed a single step above the start.
    EXPECT_NEAR(glm::length(zorbelVelocity()) * kUnitSpeed, level().speedAtLvlStart + level().speedUpBy,
                1e-2);
    EXPECT_TRUE(playUntilPanel());
    EXPECT_TRUE(level().finishedLvlAfterContinuingIt);
}

TEST_F(CloseCalls, AZorbelKeptPlayingFromTheVeryEdgeEndsItsRunThere) {
    launchLevel(kFirstLevel);
    ASSERT_TRUE(playUntilPanel());
    tagged(tags::kProgressBar).front()->get<Slider>().setValue(1);
    play->wait(4);
    ASSERT_TRUE(play->tapItem("keepPlayingThisLvlBtn"));
    // Unlike in the test above, the Zorbel is not put back to the middle, so it goes on from where
    // its run ended.
    EXPECT_TRUE(play->waitUntil([] { return level().finishedLvlAfterContinuingIt; }));
}

}  // namespace
}  // namespace zorbel
