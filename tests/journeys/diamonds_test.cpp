/*
 * Checks how diamonds appear, move, are collected and count, in levels that spawn them as
 * clusters, belts, cascades, on a timer, or after bounces. Tests either drive the Zorbel to the
 * diamonds or put one on top of the other, then compare the level's spawned and collected counters
 * with the tagged nodes. A collected diamond may outlive its collection while its chime plays, so
 * a node's presence does not mean that it is still to be had.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "objects/diamond_spawner.h"
#include "objects/spinning_diamond.h"
#include "support/objects_test.h"

namespace zorbel {
namespace {

class Diamonds : public ObjectsTest {
protected:
    /// Puts a diamond on the resting Zorbel.
    void collectOne() {
        // Spawned at the Zorbel's own position, so that it is touched without any flight; the two
        // steps let the contact take effect.
        the<diamondSpawner>().spawnDiamondAtCoordinates(zorbelPosition(), false);
        play->step(2);
    }
};

TEST_F(Diamonds, TheClusterAndTheBeltAreCollectedByTouch) {
    launchNumber(11);
    const int spawned = level().diamondsSpawnedThisLevel;
    ASSERT_EQ(std::ssize(tagged(tags::kDiamond)), spawned);
    ASSERT_GT(spawned, 4 + 8);

    // The cluster first. The belt comes to a Zorbel that keeps crossing it.
    const auto nextTarget = [&] {
        for (const Node* diamond : tagged(tags::kDiamond)) {
            const auto& gem = diamond->get<spinningDiamond>();
            const Vec2 position = diamond->transform().position();
            // A scrolling diamond is not chased: the target is the middle of its row, where the
            // belt will bring it. A still one is aimed at directly.
            if (!gem.isCollected()) return gem.isScrolling() ? Vec2{0, position.y} : position;
        }
        return Vec2{};
    };
    // Ends with the panel that a win or a failure brings; the limit of 200 keeps a run that makes
    // no headway from going on forever.
    for (int bounces = 0; bounces < 200 && !level().thereIsAPanelOnTheScreen(); ++bounces) {
        const Vec2 target = nextTarget();
        bounceTowards(target);
        play->waitUntil(
            [&] { return glm::dot(target - zorbelPosition(), normalized(zorbelVelocity())) < 0.2f; }, 3);
    }
    EXPECT_TRUE(wins());
    EXPECT_EQ(level().diamondsCollectedThisLevel, spawned);
}

TEST_F(Diamonds, ACascadeWrapsAroundAndStandsStillUnderAPanel) {
    launchNumber(49);
    put({});
    const Node& last = *tagged(tags::kDiamond).back();
    const float height = last.transform().position().y;
    zorbel().transform().setPosition(Vec2{0, 3.3f});
    play->step();
    const Vec2 before = last.transform().position();
    EXPECT_LT(before.x, 1.3f * game().p3.x);
    // The lap runs from -1.3 to 1.3 times p3.x, so it is 2.6 times p3.x wide, and is covered at 3
    // units per second.
    play->wait(2.6f * game().p3.x / 3);  // one lap
    EXPECT_NEAR(last.transform().position().x, before.x, 0.06f);
    EXPECT_EQ(last.transform().position().y, height);

    level().setThereIsAPanelOnTheScreen(true);
    const Vec3 covered = last.transform().position();
    play->wait(0.5f);
    EXPECT_EQ(last.transform().position(), covered);
}

TEST_F(Diamonds, ATimedOneWaitsForTheLaunchAndForTheLastToBeCollected) {
    startInLevel(levelKey(1, 8));  // one every four seconds
    // Longer than the four-second interval, so a timer that already ran before the launch would
    // show a diamond too early below.
    play->wait(5);
    launch();
    put({});
    play->wait(3.9f);
    EXPECT_TRUE(tagged(tags::kDiamond).empty());
    // By now 13.9 seconds have passed since the launch. A plain four-second timer would have
    // spawned three, at 4, 8 and 12; only one is there because it has not been collected.
    play->wait(10);
    ASSERT_EQ(tagged(tags::kDiamond).size(), 1u);

    const Ref<Node> diamond = tagged(tags::kDiamond)[0];
    put(diamond->transform().position());
    play->step(2);
    EXPECT_EQ(level().diamondsCollectedThisLevel, 1);
    EXPECT_EQ(tagged(tags::kDiamondScore)[0]->get<Text>().text, std::to_string(game().diamonds + 1));
    EXPECT_TRUE(diamond->get<AudioSource>().isPlaying());
    // Ends when the diamond is gone or its chime is over. If the reference still holds afterwards,
    // the chime ended first.
    play->waitUntil([&] { return !diamond || !diamond->get<AudioSource>().isPlaying(); });
    EXPECT_TRUE(diamond) << "its chime was cut short";

    EXPECT_TRUE(play->waitUntil([] { return level().diamondsSpawnedThisLevel == 2; }, 5));
    EXPECT_NEAR(play->world().time.now() - level().timeOfTheMostRecentDiamondCollection, 4, 0.1f);
    EXPECT_EQ(level().diamondsCollectedThisLevel, 1);
}

TEST_F(Diamonds, TheComfortZoneDoublesBouncesAndDiamondsInsideItOnly) {
    startInLevel(levelKey(1, 23));
    EXPECT_FALSE(level().zorbelIsInTheComfortZone);
    launch();
    ASSERT_TRUE(bounceTowards({}));
    EXPECT_EQ(game().thisLevelReflections, 2);
    collectOne();
    EXPECT_EQ(level().diamondsCollectedThisLevel, 2);
    EXPECT_FALSE(tagged(tags::kComfortSound).empty());

    // Above the zone the same steps count once: reflections go from 2 to 3 and diamonds from 2 to
    // 3, where inside it each went up by two.
    put({0, 1.6f}, {0, 2});
    ASSERT_TRUE(bounceTowards({}));
    EXPECT_EQ(game().thisLevelReflections, 3);
    collectOne();
    EXPECT_EQ(level().diamondsCollectedThisLevel, 3);
}

TEST_F(Diamonds, EveryThirdBounceLeavesOneWhereTheMirrorWasHit) {
    launchNumber(77);
    const int cluster = level().diamondsSpawnedThisLevel;
    ASSERT_TRUE(bounce(2));
    // The third bounce aims at a point behind the Zorbel. The diamond is not there at the moment
    // of contact, but follows within a quarter of a second.
    ASSERT_TRUE(bounceTowards(zorbelPosition() - zorbelVelocity()));
    const Vec2 bouncedAt = zorbelPosition();
    EXPECT_EQ(level().diamondsSpawnedThisLevel, cluster);
    play->wait(0.25f);
    EXPECT_EQ(level().diamondsSpawnedThisLevel, cluster + 1);
    EXPECT_LT(glm::distance(Vec2{tagged(tags::kDiamond).back()->transform().position()}, bouncedAt), 0.25f);
}

TEST_F(Diamonds, TheComfortZoneExplainsItsBouncesThreeTimesAndItsGlowCanBeHeld) {
    launchNumber(22);
    Node& explanation = nodeNamed("multipleReflections");
    for (const bool explained : {true, true, true, false}) {
        // Hidden before each bounce, so that what shows afterwards was brought up by this bounce
        // and is not left over from the one before.
        explanation.setActive(false);
        put({0, -0.3f}, {0, 2});
        ASSERT_TRUE(bounceTowards({0, -2}));
        EXPECT_EQ(shows("1 comfort bounce\n=\n2 reflections"), explained);
    }

    const auto& glow = level().ComfortObject->get<ParticleSystem>();
    level().pauseComfort();
    EXPECT_TRUE(glow.isPaused());
    level().unPauseComfort();
    EXPECT_TRUE(glow.isPlaying());
}

}  // namespace
}  // namespace zorbel
