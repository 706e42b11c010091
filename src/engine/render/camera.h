#pragma once

#include "engine/scene/component.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace zorbel {

/// The view of the world, centred on its node. Every scene has one.
class Camera final : public Component {
public:
    Camera() : Component(listOf<Camera>()) {}

    /// The scene's camera, which must exist.
    static Camera& main(World& world);

    /// Half the screen's height, in world units.
    float halfHeight = 5;
    Color background = kBlack;

    float pixelsPerUnit() const;
    /// The map from world units to logical pixels.
    Affine toScreen() const;
    Vec2 worldToScreen(Vec2 point) const { return toScreen()(point); }
    Vec2 screenToWorld(Vec2 pixel) const;
    /// The world point at a fraction of the screen: (0, 0) is bottom-left and (1, 1) top-right.
    Vec2 viewportToWorld(Vec2 fraction) const;

private:
    Vec2 screenSize() const;
};

}  // namespace zorbel
