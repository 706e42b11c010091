#pragma once

#include "platform/geometry.h"

namespace zorbel {

/// Where a node is, relative to its parent. The world is flat: z is carried along but never drawn,
/// and rotations are degrees counter-clockwise.
class Transform {
public:
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    /// Added to the position for drawing only; physics uses it to smooth motion between its steps.
    Vec2 drawOffset;

    /// In world units.
    Vec3 position() const;
    void setPosition(Vec3 position);
    /// Moves it in the plane and keeps its z.
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    /// Its own scale times those of all its ancestors.
    Vec3 worldScale() const;

    /// The map from its own units to the world.
    Affine toWorld() const;
    /// The same, as it is drawn.
    Affine toDrawnWorld() const;
    /// A world point in its own units.
    Vec2 toLocal(Vec2 point) const { return toWorld().inverse()(point); }

private:
    friend class Node;
    const Transform* parent_ = nullptr;
};

}  // namespace zorbel
