#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "platform/geometry.h"

namespace zorbel {

/// Makes its node's circle collider a moving ball: no gravity, drag, friction or spin, perfectly elastic,
/// and never passing through an edge. A step in which it hits something leaves it at the point of impact.
class Body final : public Component {
public:
    explicit Body(float bodyMass) : Component(listOf<Body>()), mass(bodyMass) {}

    float mass;
    /// World units a second.
    Vec2 velocity;
    /// It stays where it is, whatever pushes it.
    bool frozen = false;
    /// The collision layers that it meets.
    std::uint32_t collidesWith = ~0u;

    void addImpulse(Vec2 impulse) { velocity += impulse / mass; }
    void stop() { velocity = {}; }
};

}  // namespace zorbel
