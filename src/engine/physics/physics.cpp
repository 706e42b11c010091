#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/point_effector.h"
#include "engine/scene/script.h"

namespace zorbel {
namespace {

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

/// A collider's shape in world units: a circle around the proxy's position, or a chain of points.
struct Shape {
    float radius = 0;
    std::vector<Vec2> points;
    bool isTrigger = false;

    bool operator==(const Shape&) const = default;
};

/// A collider's counterpart in the simulation.
struct Proxy {
    Ref<Collider> collider;
    /// Empty for a collider that stands still.
    Ref<Body> mover;
    b2Body* body = nullptr;
    Shape shape;
    bool seen = false;
    /// Where the last step found the mover and where it left it.
    Vec2 from, to;
    /// Where the mover first hit something in the step under way.
    std::optional<Vec2> impact;
};

struct Event {
    enum class Kind { Hit, Enter, Exit };
    Kind kind;
    Ref<Collider> mover, other;
    Vec2 point;
};

Proxy& proxyOf(b2Fixture* fixture) {
    return *reinterpret_cast<Proxy*>(fixture->GetBody()->GetUserData().pointer);
}

void buildFixtures(b2Body& body, const Shape& shape) {
    while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);

    b2FixtureDef definition;
    definition.isSensor = shape.isTrigger;
    definition.density = 1;  // any mass will do: only velocities go in and out
    definition.friction = 0;
    definition.restitution = 1;
    definition.restitutionThreshold = 0;

    b2CircleShape circle;
    circle.m_radius = shape.radius;
    definition.shape = &circle;
    if (shape.radius > 0) body.CreateFixture(&definition);

    b2EdgeShape edge;
    definition.shape = &edge;
    for (std::size_t i = 1; i < shape.points.size(); ++i) {
        if (glm::distance(shape.points[i - 1], shape.points[i]) < 1e-4f) continue;
        edge.SetTwoSided(toBox(shape.points[i - 1]), toBox(shape.points[i]));
        body.CreateFixture(&definition);
    }
}

void tell(Node& listener, Event::Kind kind, Node& other, Vec2 point) {
    tellScripts(listener, [&](Script& script) {
        switch (kind) {
            case Event::Kind::Hit: return script.onCollision({other, point});
            case Event::Kind::Enter: return script.onTriggerEnter(other);
            case Event::Kind::Exit: return script.onTriggerExit(other);
        }
    });
}

}  // namespace

class Physics::Simulation final : b2ContactListener, b2ContactFilter {
public:
    explicit Simulation(World& world) : world_(world) {
        space_.SetAllowSleeping(false);
        space_.SetWarmStarting(
            false);  // scripts set velocities outright, so last step's impulses mean nothing
        space_.SetContactListener(this);
        space_.SetContactFilter(this);
    }

    void step(float seconds) {
        synchronize();
        forEachMover([&](Proxy& proxy) { prepareMover(proxy, seconds); });
        stepping_ = true;
        space_.Step(seconds, 8, 3);
        stepping_ = false;
        forEachMover(finishMover);

        for (const Event& event : std::exchange(events_, {})) {
            // An earlier event's scripts may have switched either party off.
            if (!event.mover->live() || !event.other->live()) continue;
            tell(event.other->node(), event.kind, event.mover->node(), event.point);
            tell(event.mover->node(), event.kind, event.other->node(), event.point);
        }
    }

    void interpolate(float fraction) {
        forEachMover([&](Proxy& proxy) {
            Transform& transform = proxy.mover->transform();
            const bool flying = Vec2{transform.position()} == proxy.to && proxy.mover->velocity != Vec2{};
            transform.drawOffset = flying ? (proxy.from - proxy.to) * (1 - fraction) : Vec2{};
        });
    }

private:
    template <class Visit>
    void forEachMover(Visit visit) {
        for (auto& [id, proxy] : proxies_) {
            if (proxy.mover) visit(proxy);
        }
    }

    void synchronize() {
        // What awaits destruction is already out of the way, however many steps its last frame has.
        world_.forEach<Collider>([&](Collider& collider) {
            if (!collider.node().doomed()) synchronize(collider, proxies_[collider.id()]);
        });
        for (auto entry = proxies_.begin(); entry != proxies_.end();) {
            const bool gone = !std::exchange(entry->second.seen, false);
            if (gone) space_.DestroyBody(entry->second.body);
            entry = gone ? proxies_.erase(entry) : std::next(entry);
        }
    }

    void synchronize(Collider& collider, Proxy& proxy) {
        Shape shape{.isTrigger = collider.isTrigger};
        Vec2 position;
        if (const auto* circle = dynamic_cast<CircleCollider*>(&collider)) {
            shape.radius = circle->worldRadius();
            position = collider.transform().position();
        } else {
            shape.points = static_cast<EdgeCollider&>(collider).worldPoints();
        }

        if (!proxy.body) {
            proxy.collider = collider;
            proxy.mover = collider.node().find<Body>();
            b2BodyDef definition;
            definition.type = proxy.mover ? b2_dynamicBody : b2_staticBody;
            definition.bullet = definition.fixedRotation = true;
            definition.position = toBox(position);
            definition.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
            proxy.body = space_.CreateBody(&definition);
        }
        if (fromBox(proxy.body->GetPosition()) != position) proxy.body->SetTransform(toBox(position), 0);
        if (proxy.shape != shape) {
            proxy.shape = std::move(shape);
            buildFixtures(*proxy.body, proxy.shape);
        }
        proxy.seen = true;
    }

    void prepareMover(Proxy& proxy, float seconds) {
        Body& mover = *proxy.mover;
        proxy.from = mover.transform().position();
        proxy.impact.reset();
        world_.forEach<PointEffector>(
            [&](const PointEffector& effector) { mover.addImpulse(effector.forceAt(proxy.from) * seconds); });
        if (mover.frozen) mover.stop();
        proxy.body->SetLinearVelocity(toBox(mover.velocity));
    }

    // Ending the step at the impact lets scripts see the ball where it touched, and aim it afresh from
    // there. It costs the ball less than one step of travel.
    static void finishMover(Proxy& proxy) {
        proxy.to =
            proxy.mover->frozen ? proxy.from : proxy.impact.value_or(fromBox(proxy.body->GetPosition()));
        proxy.mover->transform().setPosition(proxy.to);
        proxy.mover->velocity = fromBox(proxy.body->GetLinearVelocity());
    }

    /// The two parties of a contact, the mover first.
    static std::pair<Proxy&, Proxy&> parties(b2Fixture* a, b2Fixture* b) {
        if (!proxyOf(a).mover) std::swap(a, b);
        return {proxyOf(a), proxyOf(b)};
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto [mover, other] = parties(a, b);
        return (mover.mover->collidesWith & layerMask(other.collider->layer)) != 0;
    }

    void BeginContact(b2Contact* contact) override {
        const auto [mover, other] = parties(contact->GetFixtureA(), contact->GetFixtureB());
        if (other.shape.isTrigger)
            return events_.push_back({Event::Kind::Enter, mover.collider, other.collider});

        // What the ball would have hit later in the step, it never reaches.
        const Vec2 position = fromBox(mover.body->GetPosition());
        if (!mover.impact) mover.impact = position;
        if (*mover.impact != position) return;

        // Two edges of one chain make one contact.
        const bool known = std::ranges::any_of(
            events_,
            [collider = other.collider.get()](const Event& event) { return event.other.get() == collider; });
        if (known) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        events_.push_back({Event::Kind::Hit, mover.collider, other.collider, fromBox(manifold.points[0])});
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Proxy& mover = parties(contact->GetFixtureA(), contact->GetFixtureB()).first;
        if (mover.impact && *mover.impact != fromBox(mover.body->GetPosition())) contact->SetEnabled(false);
    }

    void EndContact(b2Contact* contact) override {
        if (!stepping_) return;  // a collider is being removed or rebuilt
        const auto [mover, other] = parties(contact->GetFixtureA(), contact->GetFixtureB());
        if (other.shape.isTrigger) events_.push_back({Event::Kind::Exit, mover.collider, other.collider});
    }

    World& world_;
    b2World space_{{0, 0}};
    /// By collider id, which keeps the order of everything the same from run to run.
    std::map<std::uint64_t, Proxy> proxies_;
    std::vector<Event> events_;
    bool stepping_ = false;
};

Physics::Physics(World& world) : simulation_(std::make_unique<Simulation>(world)) {}

Physics::~Physics() = default;

void Physics::step(float seconds) {
    simulation_->step(seconds);
}

void Physics::interpolate(float fraction) {
    simulation_->interpolate(fraction);
}

}  // namespace zorbel
