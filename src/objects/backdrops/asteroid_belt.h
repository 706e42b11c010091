#pragma once

#include <string_view>

#include "engine/scene/script.h"

namespace zorbel {

/// The asteroid belt: it grows a tilted ellipse around its node and releases two streams of meteors onto it.
/// Releases count frames, so they go on during a pause; the growth does not.
class StarFieldGenerator final : public Script {
public:
    /// Empty until the level shows the belt.
    static inline Ref<StarFieldGenerator> StarField;

    /// The full-grown half-axes, in world units, and the ellipse's tilt in degrees.
    static constexpr float aFinal = 2.5f;
    static constexpr float bFinal = 9.5f;
    static constexpr float tilt = -60;
    /// The angle on the ellipse, in degrees, at which a meteor has shrunk to nothing.
    static constexpr float killItAfterSteps = 150;

    /// The fast meteor and the slow one. Each carries a scrollBkgStarField1 and a scatter of rocks.
    Template meteor_ellipse1Prefab;
    Template meteor_ellipse2Prefab;

    /// The half-axes so far.
    float a = 0;
    float b = 0;
    /// The size factor of all meteors, which grows to 1.
    float zoomingScaleMultiplier = 0;

    /// The point at an angle in degrees on an ellipse of the belt's tilt, from its centre.
    static Vec2 onEllipse(Vec2 halfAxes, float degrees);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Routine zoomIn();
    void release(const Template& meteor, std::string_view tag);

    /// Frames since the last fast meteor, and the last slow one.
    int i = 0;
    int j = 0;
};

/// A meteor of the belt. It travels along the ellipse by a step a frame, facing the light and shrinking.
class scrollBkgStarField1 final : public Script {
private:
    void onStart() override;
    void onFrame() override;

    /// Points its x axis at `rotationReference`.
    void rotateThisGO();

    /// Its angle on the ellipse, and what each frame adds to that, in degrees.
    float angularStep = 0.3f;
    float speed = 0;
    Vec2 rotationReference{3, 1};
    Vec2 ellipseCenter;
    Vec3 initialScale{1, 1, 1};
};

}  // namespace zorbel
