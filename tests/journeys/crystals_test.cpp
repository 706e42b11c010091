/*
 * Plays the gate level and the two-hexagon level with simulated touches, and checks what the solid
 * outlines do to the Zorbel: they wear down, score, turn it back or let the run end. A test
 * launches a level, then steers with mirrors or sets position and velocity directly through put,
 * and waits for a condition under a time limit. Corners and edges are read from tagged marker
 * nodes, so the order of those markers matters.
 */
#include "engine/physics/collider.h"
#include "objects/gate.h"
#include "support/objects_test.h"

namespace zorbel {
namespace {

constexpr int kGateLevel = 26;
constexpr int kTwoHexagonsLevel = 18;

class Crystals : public ObjectsTest {
protected:
    /// Launches the gate level, and holds the Zorbel until the diamond is there.
    Vec2 openGateLevel() {
        launchNumber(kGateLevel);
        // Read before the Zorbel is held at the centre, because the hold replaces its velocity and
        // the run has to go on as it was launched.
        const Vec2 velocity = zorbelVelocity();
        put({});
        EXPECT_TRUE(play->waitUntil([&] { return !tagged(tags::kDiamond).empty(); }, 3));
        put({}, velocity);
        return tagged(tags::kDiamond).at(0)->transform().position();
    }

    /// Sends the Zorbel towards a point by touch, and plays until it is nearly there.
    void steerTo(Vec2 point) {
        ASSERT_TRUE(bounceTowards(point));
        // The dot product is the distance still to go along the line of flight. The wait ends
        // below 0.6, which includes a point that already lies behind; a miss to the side goes
        // unnoticed.
        play->waitUntil(
            [&] { return glm::dot(point - zorbelPosition(), normalized(zorbelVelocity())) < 0.6f; }, 5);
    }

    std::vector<Vec2> outline(std::string_view markerTag) {
        std::vector<Vec2> vertices;
        for (const Node* marker : tagged(markerTag)) vertices.emplace_back(marker->transform().position());
        return vertices;
    }
};

TEST_F(Crystals, AGateIsWornDownAndBrokenAndItsDiamondWinsTheLevel) {
    const Vec2 diamond = openGateLevel();
    const Vec2 flank = diamond - Vec2{1.2f, 0};
    steerTo({-0.5f, -2});
    steerTo(flank - Vec2{0, 2});
    // Each bounce must take exactly one life: the first pass waits for gateLife 19, the last for
    // 0. The four lines have to stand at the start of every pass, even with one life left.
    for (int life = 20; life > 0; --life) {
        ASSERT_EQ(tagged(tags::kGateLine).size(), 4u);
        ASSERT_TRUE(bounceTowards(flank));
        ASSERT_TRUE(play->waitUntil([&] { return level().gateLife == life - 1; }, 3)) << "life " << life;
        play->waitUntil([&] { return glm::distance(zorbelPosition(), flank) > 0.8f; });
    }
    // The twenty hits make 20 of 21 parts of the progress. The diamond is the last part, so taking
    // it below wins.
    EXPECT_FLOAT_EQ(progressShown(), 20.0f / 21);
    for (const std::string_view tag : {tags::kGateMarker, tags::kGateSegment, tags::kGateLine})
        EXPECT_TRUE(tagged(tag).empty()) << tag;

    ASSERT_TRUE(bounceTowards(diamond));
    EXPECT_TRUE(wins());
    EXPECT_EQ(level().diamondsCollectedThisLevel, 1);
    EXPECT_GT(game().speed, 0) << "it touched the frame";
}

TEST_F(Crystals, TheDiamondCannotBeTakenThroughTheGate) {
    const Vec2 diamond = openGateLevel();
    const float radius = zorbel().get<CircleCollider>().worldRadius();
    // Slowly down the frame, and up it, into the corners between the frame and the gate.
    for (const float side : {1.0f, -1.0f}) {
        // The Zorbel's edge starts 0.012 short of the diamond's x. With side 1 it starts 0.5 above
        // and sinks at 0.2, with side -1 the reverse. Multiplying by side makes one condition
        // detect the turn in both directions.
        put(diamond + Vec2{-radius - 0.012f, side * 0.5f}, {0, -side * 0.2f});
        ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity().y * side > 0; }, 2));
    }
    EXPECT_EQ(level().diamondsCollectedThisLevel, 0);
}

TEST_F(Crystals, AZorbelThatGetsThroughTheOpeningEndsTheRun) {
    const Vec2 opening = openGateLevel();
    // With the diamond gone it cannot be collected on the way through, and with the segments gone
    // nothing of the gate turns the Zorbel back.
    play->world().destroyAll(tags::kDiamond);
    play->world().destroyAll(tags::kGateSegment);
    put(opening - Vec2{1, 0}, {20, 0});
    ASSERT_TRUE(playUntilPanel());
    EXPECT_LT(zorbelPosition().x, opening.x);
}

TEST_F(Crystals, TheGateIsSolidHoweverSlowTheFrames) {
    startInLevel(levelKey(1, kGateLevel));
    play->frameSeconds = 0.1f;
    launch();
    play->step(3);
    ASSERT_EQ(tagged(tags::kGateSegment).size(), 4u);
    for (const Node* segment : tagged(tags::kGateSegment)) EXPECT_TRUE(segment->get<EdgeCollider>().live());
}

TEST_F(Crystals, AHexagonScoresThreeOncePerMirrorBounce) {
    launchNumber(kTwoHexagonsLevel);
    steerTo({-2, -1});
    steerTo({-2, -2.8f});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(bounceTowards({0, -2.8f}));
        // Taken after the mirror bounce, so that the mirror's own reflection is already counted
        // and the difference belongs to the hexagon alone.
        const int afterMirror = game().thisLevelReflections;
        ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity().x < 0; }, 2));
        EXPECT_EQ(game().thisLevelReflections, afterMirror + 3);
        play->step(10);
    }

    // Straight on to the other hexagon, with no mirror in between.
    const int before = game().thisLevelReflections;
    // The last contact of the loop has used up the score that its mirror bounce allowed, so this
    // hit turns the Zorbel round but must add nothing.
    put({1, 3}, {-2, 0});
    ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity().x > 0; }, 2));
    EXPECT_EQ(game().thisLevelReflections, before);
}

TEST_F(Crystals, TheFirstCrystalOfEveryRunScores) {
    const auto firstCrystalScoresThree = [&] {
        // Straight at the upper hexagon, before any mirror bounce; the contact closes the window.
        put({1, 3}, {-2, 0});
        ASSERT_TRUE(play->waitUntil([&] { return zorbelVelocity().x > 0; }, 2));
        EXPECT_EQ(game().thisLevelReflections, 3);
    };
    launchNumber(kTwoHexagonsLevel);
    firstCrystalScoresThree();

    for (const bool byRetry : {true, false}) {
        SCOPED_TRACE(byRetry ? "retry" : "level start");
        ASSERT_TRUE(playUntilPanel());
        play->wait(0.5f);
        // The reference turns false once the failed level's object is destroyed. Waiting for that
        // keeps the launch below from acting on the old level.
        const Ref<LvlVarHolder> failed = level();
        if (byRetry)
            ASSERT_TRUE(play->tapItem("retryBtn"));
        else
            play->loadLevel(game().theLevel);
        ASSERT_TRUE(play->waitUntil([&] { return !failed; }, 5));
        play->wait(2.2f);
        launch();
        firstCrystalScoresThree();
    }
}

TEST_F(Crystals, TheZorbelBouncesClearOfEveryCorner) {
    for (const auto& [number, tag] :
         {std::pair{kGateLevel, tags::kGateMarker}, {kTwoHexagonsLevel, tags::kLowerHexagonMarker}}) {
        launchNumber(number);
        level().speedUpBy = 0;
        const std::vector<Vec2> h = outline(tag);
        // The midpoint of two opposite corners serves as an inner point, from which the outward
        // direction at corners 1 to 3 is measured.
        const Vec2 inside = (h[1] + h[3]) / 2.0f;
        for (std::size_t corner = 1; corner <= 3; ++corner) {
            // Each corner is approached from 25 directions, from -60 to 60 degrees around its
            // outward direction, starting 0.4 away and heading straight at it.
            for (float turn = -60; turn <= 60; turn += 5) {
                SCOPED_TRACE(testing::Message() << tag << " corner " << corner << " from " << turn);
                const Vec2 away = directionOf(angleOf(h[corner] - inside) + turn);
                game().speed = 4 * kUnitSpeed;
                put(h[corner] + 0.4f * away, -4.0f * away);
                play->step(8);

                const Vec2 position = zorbelPosition();
                EXPECT_NEAR(glm::length(zorbelVelocity()), 4, 0.4f);
                // Edges join neighbouring markers in list order; the last marker is not joined to
                // the first.
                for (std::size_t i = 1; i < h.size(); ++i)
                    EXPECT_GT(glm::distance(position, nearestOnSegment(position, h[i - 1], h[i])), 0.16f);
                ASSERT_FALSE(level().thereIsAPanelOnTheScreen());
            }
        }
    }
}

}  // namespace
}  // namespace zorbel
