#pragma once

#include "engine/scene/component.h"
#include "platform/geometry.h"

namespace zorbel {

/// Pushes every body inside its node's enabled trigger circle away from the centre.
class PointEffector final : public Component {
public:
    PointEffector() : Component(listOf<PointEffector>()) {}

    /// Negative pulls inwards.
    float forceMagnitude = 0;
    /// A factor on the force.
    float gain = 1;
    /// The force is divided by the distance to this power, counting a distance below 1 as 1.
    float falloff = 0;

    /// The force on a body whose centre is at `point`; zero outside the trigger.
    Vec2 forceAt(Vec2 point) const;
};

}  // namespace zorbel
