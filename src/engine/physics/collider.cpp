/*
 * Works out collider shapes in world units afresh on each call, so a node that has moved or been
 * scaled since the last call is taken into account.
 */
#include "engine/physics/collider.h"

#include "engine/scene/transform.h"

namespace zorbel {

float CircleCollider::worldRadius() const {
    // A mirrored node has a negative scale: radius 2 at scale -3 gives 6.
    return radius * std::abs(transform().worldScale().x);
}

Rect CircleCollider::bounds() const {
    return Rect::around(transform().position(), Vec2{2 * worldRadius()});
}

std::vector<Vec2> EdgeCollider::worldPoints() const {
    const Affine toWorld = transform().toWorld();
    std::vector<Vec2> result;
    result.reserve(points.size());
    for (const Vec2& point : points) result.push_back(toWorld(point + offset));
    return result;
}

}  // namespace zorbel
