#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "platform/geometry.h"

namespace zorbel {

/// The mask that holds one collision layer. Masks are joined with `|`.
constexpr std::uint32_t layerMask(int layer) {
    return 1u << layer;
}

/// A shape that bodies hit or enter. It stands still, unless its node has a Body.
class Collider : public Component {
public:
    /// Bodies pass through it, and both hear when they enter and leave.
    bool isTrigger = false;
    /// From 0 to 31.
    int layer = 0;

protected:
    Collider() : Component(listOf<Collider>()) {}
};

/// A circle around its node.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float localRadius) : radius(localRadius) {}

    /// In the node's own units.
    float radius;
    /// Presses within this many world units of the centre count too, however small the circle is.
    float pressRadius = 0;

    float worldRadius() const;
    /// The upright square around it, in world units.
    Rect bounds() const;
};

/// A chain of straight edges, solid from both sides.
class EdgeCollider final : public Collider {
public:
    /// In the node's own units, once `offset` is added.
    std::vector<Vec2> points;
    Vec2 offset;

    std::vector<Vec2> worldPoints() const;
};

}  // namespace zorbel
