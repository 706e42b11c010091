/*
 * Draws mirrors with simulated strokes and checks which points a stroke keeps, when it is refused
 * or cut off, and how the Zorbel leaves a mirror it hits. Most stroke tests park the Zorbel first,
 * while the reflection tests let it fly into the mirror and wait for thisLevelReflections to reach
 * 1. Points are given in world coordinates and converted to the screen, and each press, move or
 * lift needs a step to be handled.
 */
#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "play/counters.h"
#include "play/swipe_trail.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

class Drawing : public LevelTest {
protected:
    /// Launches a level, and parks the Zorbel at the centre so that there is time to draw.
    void launchAndPark(std::string_view key) {
        launchLevel(key);
        zorbel().get<Body>().stop();
    }
    void moveTo(Vec2 point) {
        play->move(play->toScreen(point));
        play->step();
    }
    void pressAt(Vec2 point, InputQueue::Source source = InputQueue::Source::Finger) {
        // Goes to the input queue directly, because the source has to be selectable: a mouse must
        // behave like a finger.
        play->host().platform().input->press(play->toScreen(point), source);
        play->step();
    }
    void lift() {
        play->up();
        play->step(3);
    }
};

TEST_F(Drawing, AMirrorKeepsUpWithTheFingerAndOnlyOneStands) {
    launchAndPark(kFirstLevel);
    pressAt({-1, 2});
    // A move of 0.1 is too short for a new point, one of 0.5 from the start adds the second, and
    // the last 0.1 is only added when the finger lifts. That makes three points, ending at -0.4.
    moveTo({-0.9f, 2});
    EXPECT_EQ(mirror().size(), 1u);
    moveTo({-0.5f, 2});
    EXPECT_EQ(mirror().size(), 2u);
    moveTo({-0.4f, 2});
    lift();
    ASSERT_EQ(mirror().size(), 3u);
    EXPECT_NEAR(mirror().back().x, -0.4f, 1e-3);

    drawMirror({-1, -2}, {1, -2});
    EXPECT_EQ(mirror().size(), 3u);
    EXPECT_TRUE(shows("Only 1 mirror at a time"));
}

TEST_F(Drawing, TheZorbelLeavesAtTheAngleItCameAndTheMirrorIsGone) {
    launchLevel(firstLevelWhere([](const LevelConfig& config) { return config.ZorbelGoesOnlyStraightDown; }));
    // Rises 1.2 over a run of 1.2, so it stands at 45 degrees and turns a fall straight down into
    // a flight to the left, at 180 degrees before the lean described below.
    drawMirror({-0.6f, -3.1f}, {0.6f, -1.9f});
    ASSERT_TRUE(play->waitUntil([] { return game().thisLevelReflections == 1; }, 4));

    // The aim sets out from the contact, which leans it a little towards the mirror's normal.
    EXPECT_NEAR(angleOf(zorbelVelocity()), 177, 1);
    EXPECT_NEAR(glm::length(zorbelVelocity()) * kUnitSpeed, level().speedAtLvlStart + level().speedUpBy,
                1e-2);
    EXPECT_TRUE(mirror().empty());
    play->wait(1.2f);
    EXPECT_FALSE(play->world().find(tags::kSpentBreakPoint));
    EXPECT_FALSE(play->world().find(tags::kImpactMark));
}

TEST_F(Drawing, TheLawOfReflectionAlsoHoldsWhereABlackHolePulls) {
    launchLevel(firstLevelWhere([](const LevelConfig& config) { return config.levelHasBlackHoleGravity; }));
    const Vec2 ahead = normalized(zorbelVelocity()), aside = perpendicular(ahead);
    // Centred 1.2 ahead and laid halfway between ahead and aside, so a true reflection turns the
    // flight from one to the other. A dot product above 0.99 allows about 8 degrees of error.
    drawMirror(ahead * 1.2f - (ahead + aside) * 0.5f, ahead * 1.2f + (ahead + aside) * 0.5f);
    ASSERT_TRUE(play->waitUntil([] { return game().thisLevelReflections == 1; }, 1));
    EXPECT_GT(glm::dot(normalized(zorbelVelocity()), aside), 0.99f);
}

TEST_F(Drawing, InTheSecondModeTheZorbelPassesThroughAndIsBent) {
    launchLevel(levelKey(2, 1));
    play->frameSeconds = 1.0f / 20;  // it is still on the mirror in the frame's later steps
    // Rises 0.4 over a run of 1.2, which is a slope of 18.4 degrees.
    drawMirror({-0.6f, -2.2f}, {0.6f, -1.8f});
    ASSERT_TRUE(play->waitUntil([] { return game().thisLevelReflections == 1; }, 4));
    play->step(2);
    // It came down 18 degrees to one side of the normal, and goes on as far to the other.
    EXPECT_NEAR(angleOf(zorbelVelocity()), -90 + 2 * 18.4f, 3);
}

TEST_F(Drawing, TheSecondLevelLightsUpThePieceThatWasHitForAMoment) {
    launchAndPark(levelKey(1, 2));
    // Three pieces of one unit, with points at x -1.2, -0.2, 0.8 and 1.8. The Zorbel falls at x
    // 0.1, so it hits the middle piece, from -0.2 to 0.8.
    drawMirror({-1.2f, -2}, {1.8f, -2}, 3);
    zorbel().transform().setPosition(Vec2{0.1f, -1});
    zorbel().get<Body>().velocity = {0, -2};
    ASSERT_TRUE(play->waitUntil([] { return game().thisLevelReflections == 1; }, 1));

    std::vector<Line*> lit = play->world().findComponents<Line>();
    // Leaves only feedback lines that have points, since other lines and empty ones would spoil
    // the count.
    std::erase_if(
        lit, [](Line* line) { return line->node().name != "ReflectionFeedback" || line->points.empty(); });
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_NEAR(lit[0]->points[0].x, -0.2f, 1e-3);
    EXPECT_NEAR(lit[0]->points[1].x, 0.8f, 1e-3);
    const Ref<Line> piece = *lit[0];
    play->wait(1.3f);
    EXPECT_FALSE(piece);
}

TEST_F(Drawing, TraceLinesAreRemovedAndTheMirrorStays) {
    launchAndPark(kFirstLevel);
    drawMirror({-1, 2}, {1, 2});
    play->world().addNode("trace").setTag(tags::kTraceLine);
    nodeNamed("pen").get<SwipeTrail>().destroyLine();
    play->step();
    EXPECT_FALSE(play->world().find(tags::kTraceLine) || mirror().empty());
}

TEST_F(Drawing, AStrokeEndsAtTheForbiddenCircleAndNoneStartsInIt) {
    launchAndPark(kFirstLevel);
    drawMirror({0.2f, 0}, {2, 0});
    EXPECT_TRUE(mirror().empty());

    // Eight pieces of 0.5 put points at -2, -1.5, -1, -0.5 and so on. The next one would lie at 0,
    // on the parked Zorbel, so the stroke ends at -0.5.
    drawMirror({-2, 0}, {2, 0}, 8);
    EXPECT_NEAR(mirror().back().x, -0.5f, 1e-3);
    EXPECT_TRUE(shows("Mirror created\ntoo close\nto ZORBEL"));
}

TEST_F(Drawing, LeavingTheBoxEndsAMirrorButNotASinglePoint) {
    for (const auto source : {InputQueue::Source::Finger, InputQueue::Source::Mouse}) {
        launchAndPark(kFirstLevel);
        pressAt({2, 2}, source);
        // With a single point the stroke survives going outside, and coming back adds the second.
        // With two points the next exit ends it, so the move to {1, 1} adds nothing.
        moveTo({2.8f, 2});
        moveTo({2, 1});
        EXPECT_EQ(mirror().size(), 2u);
        moveTo({2.8f, 1});
        moveTo({1, 1});
        EXPECT_EQ(mirror().size(), 2u);
        EXPECT_FALSE(game().canDraw);
    }
}

TEST_F(Drawing, MirrorPointsRunOutAndATapGivesItsPointBack) {
    launchAndPark(firstLevelWhere([](const LevelConfig& config) { return config.levelHasVertexCount; }));
    auto& counter = *countingVertices::countVertex;
    const int pool = level().levelVertexPool;
    play->tap(play->toScreen({1, 2}));
    play->step();
    EXPECT_TRUE(mirror().empty());
    EXPECT_TRUE(shows(std::to_string(pool)));

    // The counter holds points already used, so this leaves three. The stroke asks for nine and
    // gets three.
    counter.setTheNumberOfVertices(pool - 3);
    drawMirror({-2, 2}, {2, 2}, 8);
    EXPECT_EQ(mirror().size(), 3u);
    EXPECT_TRUE(shows("All mirror points for this level already used"));
}

TEST_F(Drawing, AMirrorHitWhileItIsDrawnCountsOnceAndTheLastOneEndsTheDrawing) {
    launchLevel(firstLevelWhere([](const LevelConfig& config) { return config.levelHasMirrorCount; }));
    auto& counter = *countingMirrors::countMirr;
    counter.setTheNumberOfMirrors(level().levelMirrorPool - 1);
    const Vec2 ahead = normalized(zorbelVelocity());
    pressAt(ahead + perpendicular(ahead));
    moveTo(ahead - perpendicular(ahead));
    ASSERT_TRUE(play->waitUntil([] { return game().thisLevelReflections == 1; }, 2));
    // The finger lifts only after the hit. The counter was one short of the pool and must end
    // exactly at it, so lifting may not count the same mirror again.
    lift();
    EXPECT_EQ(counter.getTheNumberOfMirrors(), level().levelMirrorPool);
    EXPECT_TRUE(shows("All mirrors for this level already used"));

    drawMirror({-2, 2.5f}, {2, 2.5f});
    EXPECT_TRUE(mirror().empty());
}

}  // namespace
}  // namespace zorbel
