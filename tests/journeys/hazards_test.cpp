/*
 * Checks two hazards: a black hole that replaces a planet, bends the flight and swallows the
 * Zorbel, and ripples that melt mirrors. The black hole goes through stages after the launch, so
 * its tests hold the Zorbel at rest or drifting until the wanted stage is reached, then place it
 * for the real check. The ripple tests provoke a wave with a bounce and draw a mirror before or
 * behind it. Timing matters throughout, since both hazards follow the game's clock.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/point_effector.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "objects/black_hole.h"
#include "objects/ripples.h"
#include "scenes/tuning.h"
#include "support/objects_test.h"

namespace zorbel {
namespace {

using BlackHole = ObjectsTest;

TEST_F(BlackHole, ReplacesThePlanetAndSwallowsTheZorbel) {
    startInLevel(levelKey(1, 25));
    EXPECT_FALSE(the<explodingPlanet>().live());
    launch();
    EXPECT_TRUE(the<explodingPlanet>().live());

    // A reference, so it follows the camera as it moves; the copy below keeps the position to
    // compare with.
    const Vec3& camera = Camera::main(play->world()).transform().localPosition;
    const Vec3 atRest = camera;
    put({}, {0, 0.1f});
    EXPECT_TRUE(play->waitUntil([&] { return camera != atRest; }, 1));
    play->wait(0.5f);
    EXPECT_EQ(camera, atRest);
    EXPECT_FALSE(the<explodingPlanet>().live());
    EXPECT_TRUE(the<blackHole>().live());

    put({}, {0, 2});
    ASSERT_TRUE(bounceTowards(tuning::kBlackHolePosition));
    EXPECT_TRUE(failsWith("Fell down the black hole!"));
}

TEST_F(BlackHole, TheZorbelGlowsWhileItSinksAndStandsStillOnceSwallowed) {
    launchNumber(25);
    put({}, {0, 0.1f});
    ASSERT_TRUE(play->waitUntil([&] { return the<blackHole>().live(); }, 3));

    put({}, {0, 2});
    ASSERT_TRUE(bounceTowards(tuning::kBlackHolePosition));
    const auto& glow = zorbel().get<ParticleSystem>();
    ASSERT_TRUE(play->waitUntil([&] { return zorbel().get<Animator>().inState("Swallowed"); }, 3));
    // A few steps into the swallowing the glow still plays although the Zorbel no longer moves. It
    // pauses only by the time the failure panel is up.
    play->step(5);
    EXPECT_TRUE(glow.isPlaying());
    EXPECT_EQ(zorbelVelocity(), Vec2{});

    ASSERT_TRUE(failsWith("Fell down the black hole!"));
    EXPECT_TRUE(glow.isPaused());
    EXPECT_FALSE(game().canDraw);
}

TEST_F(BlackHole, APauseHoldsTheShakeStill) {
    launchNumber(25);
    put({});
    const Vec3& camera = Camera::main(play->world()).transform().localPosition;
    const Vec3 atRest = camera;
    ASSERT_TRUE(play->waitUntil([&] { return camera != atRest; }, 1));
    play->back();
    play->step(2);
    // Copied after the pause has set in, possibly in mid-shake, so the camera must hold that very
    // offset and not its rest position.
    const Vec3 paused = camera;
    play->wait(1);
    EXPECT_EQ(camera, paused);

    ASSERT_TRUE(play->tapItem("keep_playing_btn"));
    play->wait(0.3f);
    EXPECT_EQ(camera, atRest);
}

TEST_F(BlackHole, LetsGoOfALevelThatIsKeptPlaying) {
    launchNumber(64);
    level().keepPlayingThisLvlAvailable = true;
    put({0, 3});
    play->wait(2);
    // Shows that the pull is working at this point, so that the zero at the end can only mean it
    // was let go.
    ASSERT_NE(the<PointEffector>().forceAt({0, -1}), Vec2{});
    level().totalProgress = 1;  // seconds, which it has lasted by now
    play->wait(3);
    ASSERT_TRUE(play->tapItem("keepPlayingThisLvlBtn"));
    ASSERT_FALSE(level().thereIsAPanelOnTheScreen());
    EXPECT_EQ(the<PointEffector>().forceAt({0, -1}), Vec2{});
}

TEST_F(BlackHole, BendsThePathByTheLevelsPullRoundedUpToAHalf) {
    struct Case {
        int level;
        float force, leastDegrees, mostDegrees;
    };
    // The hole lies below the path, so the pull turns the flight downwards and the angle negative;
    // the checks flip the sign. Without force the path must stay straight, with -1 it bends 15 to
    // 30 degrees, with -2 32 to 55.
    for (const Case& each : {Case{25, 0, 0, 0.01f}, {64, -1, 15, 30}, {117, -2, 32, 55}}) {
        SCOPED_TRACE(each.level);
        launchNumber(each.level);
        put({0, 3});  // out of its reach
        // The pull is still absent after 1.1 seconds and at its full value after 2.3.
        play->wait(1.1f);
        EXPECT_EQ(the<PointEffector>().forceAt({0, -1}), Vec2{});
        play->wait(1.2f);
        EXPECT_EQ(the<PointEffector>().forceMagnitude, each.force);

        // Across the play area at the usual speed, two units above the hole.
        put({-2.2f, tuning::kBlackHolePosition.y + 2}, {30 / kUnitSpeed, 0});
        ASSERT_TRUE(play->waitUntil([&] { return zorbelPosition().x > 2; }, 3));
        EXPECT_GE(-angleOf(zorbelVelocity()), each.leastDegrees);
        EXPECT_LE(-angleOf(zorbelVelocity()), each.mostDegrees);
    }
}

TEST_F(BlackHole, DoesNotTakeHoldOfARunThatEndedBeforeThePullBegan) {
    launchNumber(64);
    put({2, -2}, {5, 0});
    ASSERT_TRUE(playUntilPanel());
    // Longer than the 2.3 seconds after which the pull is in force in a run that goes on.
    play->wait(3);
    EXPECT_EQ(the<PointEffector>().forceAt(zorbelPosition()), Vec2{});
}

class Ripples : public ObjectsTest {
protected:
    /// Bounces once, and keeps the Zorbel out of the way.
    void stirUp() {
        put({}, {0, 2});
        ASSERT_TRUE(bounceTowards({0, -1}));
        put({});
        play->step();
    }
    /// Where only the ripples of the bottom-left corner come.
    void drawInTheirWay() {
        drawMirror(Vec2{game().p1} + Vec2{0.6f, 2.8f}, Vec2{game().p1} + Vec2{1.4f, 2.6f}, 2);
    }
    std::vector<Vec2> crests() { return the<rippleManager>().ripplePS[0]->positions(); }
};

TEST_F(Ripples, MeltAMirrorInTheirWayAndSpareOneDrawnBehindThem) {
    // The first ripple level, the slowest and thickest ripples, and the fastest and thinnest.
    for (const int number : {15, 89, 93}) {
        SCOPED_TRACE(number);
        launchNumber(number);
        stirUp();
        drawInTheirWay();
        ASSERT_FALSE(mirror().empty());
        EXPECT_TRUE(play->waitUntil([&] { return mirror().empty(); }, 1.2f));

        // Waits until the first wave is gone, so that the positions measured next belong to the
        // second one only.
        play->waitUntil([&] { return crests().empty(); });
        stirUp();
        // The mirror's ends lie about 2.86 and 2.95 from the corner p1, so crests beyond 3.1 have
        // passed the place where it will be drawn.
        const auto passed = [](Vec2 crest) { return glm::distance(crest, Vec2{game().p1}) > 3.1f; };
        ASSERT_TRUE(play->waitUntil([&] { return std::ranges::all_of(crests(), passed); }, 1.5f));
        drawInTheirWay();
        play->wait(2);
        EXPECT_FALSE(mirror().empty());
    }
}

TEST_F(Ripples, TurnTheFrameTealUntilALaterRippleEnds) {
    launchNumber(15);
    const auto frameColor = [&] { return the<rippleManager>().frameLine->gradient.at(0); };
    put({});
    play->wait(2);
    stirUp();
    // Three seconds after the first bounce the frame is teal; 0.3 seconds after the next one it is
    // white again.
    play->wait(3);
    EXPECT_EQ(frameColor(), Color::hex("#00B6C0"));
    stirUp();
    play->wait(0.3f);
    EXPECT_EQ(frameColor(), kWhite);
}

TEST_F(Ripples, BringTheirWarningFiveTimesAndRestInTheUndosCountdown) {
    launchNumber(15);
    const rippleManager& ripples = the<rippleManager>();
    put({});
    for (int showing = 1; showing <= 6; ++showing) {
        play->wait(5);
        // Stands in for a bounce: setting its time to now is enough to start the ripples, without
        // a mirror or a flight.
        level().latestBounceForRipple = play->world().time.now();
        play->step();
        EXPECT_EQ(ripples.blueRippleTutorial->active(), showing <= 5) << showing;
    }
    ASSERT_TRUE(ripples.ripplePS[0]->isPlaying());
    // The same trigger as above, but with the countdown flag set the ripples must stop. The check
    // before it proves that they were playing.
    game().pauseAfterRedoLast5 = true;
    level().latestBounceForRipple = play->world().time.now();
    play->step();
    EXPECT_FALSE(ripples.ripplePS[0]->isPlaying());
}

TEST_F(Ripples, CountAMeltedMirrorAsConsumed) {
    launchNumber(104);
    stirUp();
    drawInTheirWay();
    ASSERT_TRUE(play->waitUntil([&] { return mirror().empty(); }, 2));
    // Two mirrors are consumed: the one stirUp bounces off and the one that melts.
    EXPECT_FLOAT_EQ(progressShown(), 2 / level().totalProgress);
}

TEST_F(Ripples, WaitForTheFirstBounceEvenAtTheStartOfTheRun) {
    // A new game, so its clock has barely begun. The level is not launched and nothing has
    // bounced, so no ripple may start.
    play.emplace(options);
    play->loadLevel(levelKey(1, 89));
    play->step(5);
    EXPECT_TRUE(crests().empty());
}

}  // namespace
}  // namespace zorbel
