/*
 * Works out a push that depends on the distance from the node's centre and is zero outside its
 * live trigger circles.
 */
#include "engine/physics/point_effector.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace zorbel {

Vec2 PointEffector::forceAt(Vec2 point) const {
    const Vec2 away = point - Vec2{transform().position()};
    const float distance = glm::length(away);
    const bool inside =
        std::ranges::any_of(node().findAll<CircleCollider>(), [&](const CircleCollider* circle) {
            return circle->isTrigger && circle->live() && distance <= circle->worldRadius();
        });
    if (!inside) return {};
    // With magnitude 8, gain 1 and falloff 2, a distance of 2 gives 8 / 4 = 2.
    return normalized(away) * (forceMagnitude * gain / std::pow(std::max(distance, 1.0f), falloff));
}

}  // namespace zorbel
