/*
 * Flies one ball, and once a burst of particles, at edges and triggers, and checks where they end
 * up and which hits are reported. The fixture loads a scene with the ball at its centre; the tests
 * then spawn walls and zones around it, give it a velocity and step the world. A `Listener` on the
 * struck node, or on the emitter for particles, records what the physics reports, and the tests
 * read it after stepping.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/point_effector.h"
#include "support/engine_test.h"

namespace zorbel {
namespace {

constexpr float kRadius = 0.16f;

struct Listener final : Script {
    void onCollision(const Collision& collision) override { hits.push_back(collision.point); }
    void onTriggerEnter(Node&) override { ++entries; }
    void onTriggerExit(Node&) override { ++exits; }
    void onParticleHit(Node& other) override { struck.push_back(other.name); }

    std::vector<Vec2> hits;
    std::vector<std::string> struck;
    int entries = 0, exits = 0;
};

class Physics2D : public EngineTest {
protected:
    Physics2D() {
        load([&](World& w) {
            Node& node = w.addNode("ball");
            node.add<CircleCollider>(kRadius);
            ball = node.add<Body>(0.15f);
        });
    }

    // The node is named after its layer, so that a particle's hit, which is recorded by name,
    // tells which wall it struck.
    Listener& addEdges(std::vector<Vec2> points, int layer = 0) {
        return world
            .spawn([&](Node& node) {
                node.name = "layer " + std::to_string(layer);
                auto& edge = node.add<EdgeCollider>();
                edge.points = points;
                edge.layer = layer;
                node.add<Listener>();
            })
            .get<Listener>();
    }

    Node& addTrigger(Vec2 center, float radius) {
        return world.spawnAt(
            [&](Node& node) {
                node.add<CircleCollider>(radius).isTrigger = true;
                node.add<PointEffector>();
                node.add<Listener>();
            },
            center);
    }

    Vec2 position() const { return ball->transform().position(); }

    Ref<Body> ball;
};

TEST_F(Physics2D, AFastBallNeverPassesThroughAnEdgeOrLosesSpeed) {
    addEdges({{-2.6f, -3.8f}, {-2.6f, 3.8f}, {2.6f, 3.8f}, {2.6f, -3.8f}, {-2.6f, -3.8f}});
    addEdges({{-1, 1}, {-0.7f, 1.1f}, {-0.4f, 1}});
    // The ball is not put back between angles: each run starts where the last one ended, which
    // varies the places and corners it meets.
    for (float angle = 0; angle < 360; angle += 7.5f) {
        ball->velocity = directionOf(angle) * 30.0f;
        for (int frame = 0; frame < 100; ++frame) {
            // Short and long frames alternate. In the long ones the ball covers 3 units, more than
            // the 2.6 from the centre to a side wall.
            step(1, frame % 2 ? 0.1f : 1.0f / 60);
            ASSERT_LT(std::abs(position().x), 2.6f) << angle;
            ASSERT_LT(std::abs(position().y), 3.8f) << angle;
        }
        ASSERT_GT(glm::length(ball->velocity), 29) << angle;
    }
}

TEST_F(Physics2D, AHitIsReportedOnceWithTheBallAtThePointOfImpact) {
    // The second wall lies within the same step's travel after the bounce off the first.
    const Listener& wall = addEdges({{0.3f, -1}, {0.3f, 0}, {0.3f, 1}});
    const Listener& behind = addEdges({{-0.2f, -1}, {-0.2f, 1}});
    ball->addImpulse({0.15f * 30, 0});
    step();
    ASSERT_EQ(wall.hits.size(), 1u);
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_NEAR(wall.hits[0].x, 0.3f, 0.02f);
    // The ball stops for this step at 0.3 - 0.16 = 0.14 and gives up the 0.36 units it had left.
    // Spent on the way back, they would have reached the second wall, 0.18 away.
    EXPECT_NEAR(position().x, 0.3f - kRadius, 0.02f);
    EXPECT_NEAR(ball->velocity.x, -30, 0.01f);
    step();
    EXPECT_EQ(wall.hits.size(), 1u);
    EXPECT_EQ(behind.hits.size(), 1u);
}

TEST_F(Physics2D, DisabledDoomedAndMaskedCollidersAreNotInTheWay) {
    ball->collidesWith = ~layerMask(9);
    addEdges({{0.5f, -1}, {0.5f, 1}}).node().get<EdgeCollider>().setEnabled(false);
    addEdges({{1, -1}, {1, 1}}, 9);
    // A destroyed node lasts until its frame ends, so this wall still exists while the ball flies
    // through its place.
    addEdges({{1.5f, -1}, {1.5f, 1}}).node().destroy();
    ball->velocity = {30, 0};
    step(1, 0.1f);
    EXPECT_NEAR(position().x, 3, 0.001f);
}

TEST_F(Physics2D, ATriggerHearsTheBallComeAndGoAndItsEffectorPullsOnlyInside) {
    Node& zone = addTrigger({3, -1}, 2);
    zone.get<PointEffector>().forceMagnitude = -0.05f;
    ball->velocity = {2, 0};
    step(30);
    // At x = 1 the ball is 2.24 from the zone's centre, just beyond the two radii together (2.16),
    // so its velocity must be untouched to the bit.
    EXPECT_EQ(ball->velocity, (Vec2{2, 0}));
    step(180);
    EXPECT_LT(ball->velocity.y, -0.2f);
    EXPECT_EQ(zone.get<Listener>().entries, 1);
    EXPECT_EQ(zone.get<Listener>().exits, 1);
}

TEST_F(Physics2D, ParticlesHitOnlyTheirLayersHoweverFastTheyFly) {
    addEdges({{1, -1}, {1, 1}}, 3);
    addEdges({{2, -1}, {2, 1}}, 8);
    Node& emitter = world.spawn([](Node& node) {
        auto& particles = node.add<ParticleSystem>();
        particles.loop = false;
        particles.duration = 0.1f;
        particles.burst = 3;
        particles.shape.fan = 10;
        particles.speed = 50;
        particles.collidesWith = layerMask(8);
        node.add<Listener>();
    });
    step(10);
    // Three particles fly, yet the wall is noted once. Ten frames make 0.17 s, past the emitter's
    // 0.1 s, so it has also stopped playing.
    EXPECT_THAT(emitter.get<Listener>().struck, testing::ElementsAre("layer 8"));
    EXPECT_FALSE(emitter.get<ParticleSystem>().isPlaying());
}

}  // namespace
}  // namespace zorbel
