#pragma once

#include <functional>

#include "engine/render/drawable.h"
#include "objects/crystal.h"

namespace zorbel {

/// The translucent body of a crystal: flat faces that catch a slowly turning light, and crack as it wears.
class CrystalFacets final : public Drawable {
public:
    /// The faces run from `shade`, turned away from the light, to `lit`.
    CrystalFacets(const CrystalShape& shape, Color shade, Color lit);

    /// From 0, whole, to 1, about to break. Empty for a crystal that never does.
    std::function<float()> wear;

    void advance(float seconds) override { age_ += seconds; }
    void draw(Painter& painter, const Affine& view) const override;

private:
    struct Face {
        std::array<Vec2, 3> corners;
        /// The direction in which it is tilted, in degrees.
        float tilt;
    };
    struct Crack {
        Vec2 from, to;
    };

    std::vector<Face> faces_;
    /// In the order in which they appear.
    std::vector<Crack> cracks_;
    Color shade_, lit_;
    float age_ = 0;
};

}  // namespace zorbel
