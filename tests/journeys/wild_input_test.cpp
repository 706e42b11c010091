/*
 * Plays the catalogue's reflection levels with random strokes, taps and mirror wipes, and checks
 * the flight frame by frame. The test loads a level, launches, and calls actWildly, whose strokes
 * advance the game through frame; plain frames follow until the run ends. frame compares the state
 * before and after one step, using copies of the segment ends. A failed check returns from frame
 * alone, so running also looks at HasFailure, which ends the loops around it.
 */
#include <array>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "levels/level_catalogue.h"
#include "play/swipe_trail.h"
#include "play/zorbel_motion.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

using Edge = std::pair<Vec2, Vec2>;

// Two segments cross when the ends of each lie strictly on opposite sides of the other. For the
// line (0,0)-(2,0), the ends (1,1) and (1,-1) give dot products of opposite sign, so their product
// is negative. An end that just touches the line gives 0 and does not count, nor does a move of no
// length.
bool cross(const Edge& a, const Edge& b) {
    const auto separates = [](const Edge& line, const Edge& ends) {
        const Vec2 normal = perpendicular(line.second - line.first);
        return glm::dot(normal, ends.first - line.first) * glm::dot(normal, ends.second - line.first) < 0;
    };
    return separates(a, b) && separates(b, a);
}

/// Plays with seeded, reckless input, and checks after every frame that the Zorbel is still in a sound
/// flight.
class WildInput : public LevelTest {
protected:
    bool running() {
        return !HasFailure() && !level().thereIsAPanelOnTheScreen() && !zorbel().get<Body>().frozen &&
               game().speed > 0;
    }

    std::vector<Edge> edgesTagged(std::initializer_list<std::string_view> kinds) {
        std::vector<Edge> edges;
        for (const std::string_view tag : kinds) {
            for (const Node* segment : play->world().findAll(tag)) {
                const auto points = segment->get<EdgeCollider>().worldPoints();
                edges.emplace_back(points.front(), points.back());
            }
        }
        return edges;
    }

    /// A Zorbel that flew into a mirror must not go on through the place where that stood.
    void expectRebound(const std::vector<Edge>& mirrors, Vec2 heading) {
        std::vector<Vec2> gaps;
        for (const auto& [from, to] : mirrors) {
            // The gap points from the nearest point of the mirror to the Zorbel, so its direction
            // tells which side the Zorbel is on.
            const Vec2 gap = zorbelPosition() - nearestOnSegment(zorbelPosition(), from, to);
            if (glm::length(gap) < 0.19f) gaps.push_back(gap);
        }
        // A mirror drawn over the Zorbel, or one that touches it on two sides, has no one outer side.
        if (gaps.size() != 1 || glm::length(gaps[0]) < 0.15f || glm::dot(heading, gaps[0]) >= 0) return;
        // A gap of (0, 0.17) and an old heading of (0, -5) give -0.85, so the check applies: a new
        // velocity of (0, 5) scores 1 and passes, while (0, -5) scores -1 and fails. The -0.05
        // leaves room for a flight almost along the mirror.
        EXPECT_GT(glm::dot(normalized(zorbelVelocity()), normalized(gaps[0])), -0.05f)
            << "it went on through a mirror";
    }

    void frame() {
        if (!running()) return;
        // Read before the step, so that the checks below use the mirrors that stood when the move
        // began.
        const auto mirrors = edgesTagged({tags::kSegment});
        const Vec2 before = zorbelPosition(), heading = zorbelVelocity();
        const int bounces = game().handDrawnReflections;
        const float seconds =
            std::array{1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 144.0f, 1 / 30.0f, 0.1f}[dice.integer(0, 6)];
        play->step(1, seconds);

        const Vec2 now = zorbelPosition();
        ASSERT_TRUE((Rect{game().p1, game().p3 - game().p1}.contains(now))) << "it left the play area";
        if (!running()) return;
        if (!level().levelHasBlackHoleGravity) {
            ASSERT_GT(glm::length(zorbelVelocity()) * kUnitSpeed, game().speed * 0.99f)
                << "it lost its speed";
        }
        // Adds up only consecutive still frames, as one that moves sets the sum back to 0. Two
        // still frames of 0.1 s pass, four fail.
        secondsStill = glm::distance(before, now) < 1e-3f ? secondsStill + seconds : 0;
        ASSERT_LT(secondsStill, 0.3f) << "it is stuck";

        for (const Edge& edge :
             edgesTagged({tags::kUpperHexagonSegment, tags::kLowerHexagonSegment, tags::kGateSegment})) {
            ASSERT_GT(glm::distance(now, nearestOnSegment(now, edge.first, edge.second)), 0.12f)
                << "it is in a crystal";
            ASSERT_FALSE(seconds < 0.02f && cross(edge, {before, now})) << "it passed through a crystal";
        }
        // The line from before to now stands for the real path only in a short step; in a longer
        // one the Zorbel may have turned on the way.
        if (seconds > 0.02f) return;
        if (game().handDrawnReflections > bounces) return expectRebound(mirrors, heading);
        for (const Edge& edge : mirrors)
            ASSERT_FALSE(cross(edge, {before, now})) << "it passed through a mirror";
    }

    void stroke(Vec2 from, Vec2 to, int frames) {
        play->down(play->toScreen(from));
        frame();
        // With no frames the loop is skipped, and the stroke is a tap in one spot.
        for (int i = 1; i <= frames; ++i) {
            const Vec2 tremor{dice.range(-0.03f, 0.03f), dice.range(-0.03f, 0.03f)};
            play->move(play->toScreen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)) +
                                      tremor));
            frame();
        }
        play->up();
        frame();
        frame();
    }

    void actWildly() {
        const Vec2 here = zorbelPosition(), ahead = normalized(zorbelVelocity());
        // A point in front of the Zorbel, further off the faster it flies, so that a stroke there
        // lies in its way.
        const Vec2 reach = zorbelVelocity() * dice.range(0.05f, 0.3f) + ahead * 0.3f;
        const Vec2 arm = directionOf(dice.range(0, 360)) * dice.range(0.4f, 1.2f);
        const auto tapButton = [&](std::string_view name) {
            const Vec2 spot = Camera::main(play->world()).screenToWorld(play->item(name)->rect.center());
            stroke(spot, spot, 0);
        };
        switch (dice.integer(0, 9)) {
            case 0: return stroke(here - arm, here + arm, 1);              // over the Zorbel
            case 1: return stroke(here + reach + ahead, here + reach, 2);  // end-on
            case 2: return tapButton("slowBtn");
            case 3: return tapButton("garbageBtn");
            case 4: return play->world().find(tags::kPen)->get<SwipeTrail>().destroyAllMirrorsOnTheScreen();
            default: return stroke(here + reach - arm, here + reach + arm, dice.integer(1, 4));
        }
    }

    // The constant seed repeats the same draws, and all runs share them, so one more draw anywhere
    // changes the input that follows it.
    Random dice{2024};
    float secondsStill = 0;
};

TEST_F(WildInput, NeverStallsOrLosesTheZorbel) {
    startInMenu([](singleton& save) { save.diamonds = 1'000'000; });
    int bounces = 0;
    for (const LevelEntry& entry : levelCatalogue()) {
        if (entry.config.reflectionOrRefraction != 1 || !game().findLevel(entry.key)) continue;
        const bool hasCrystals = entry.config.lvlHasHexagon || entry.config.levelHasGate;
        for (int run = 0; run < (hasCrystals ? 6 : 1) && !HasFailure(); ++run) {
            SCOPED_TRACE(entry.key + ", run " + std::to_string(run));
            play->loadLevel(entry.key);
            play->step();
            play->step(22, 0.1f);
            launch();
            // Some runs are faster than any level gets.
            if (dice.unit() < 0.2f)
                propel(zorbel().get<Body>(), zorbelVelocity(), game().speed = dice.range(60, 400));

            for (int action = 0; action < 60 && running(); ++action) actWildly();
            for (int frames = 0; frames < 3000 && running(); ++frames) frame();
            ASSERT_TRUE(play->waitUntil([] { return level().thereIsAPanelOnTheScreen(); }, 2))
                << "the run never ended";
            bounces += game().handDrawnReflections;
        }
    }
    // Without reflections the mirror checks would pass with nothing to check.
    EXPECT_GT(bounces, 300) << "the input no longer reaches the mirrors";
}

}  // namespace
}  // namespace zorbel
