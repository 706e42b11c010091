#pragma once

#include <functional>

#include "engine/render/drawable.h"
#include "objects/crystal.h"

namespace zorbel {

/// A face runs from `shade`, turned away from the light, to a colour that shimmers between the other two.
struct FacetColors {
    Color shade, lit, sheen;
};

/// The translucent body of a crystal: flat faces that catch a slowly turning light, and crack as it wears.
class CrystalFacets final : public Drawable {
public:
    CrystalFacets(const CrystalShape& shape, const FacetColors& colors);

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
    FacetColors colors_;
    Vec2 heart_;
    float age_ = 0;
};

}  // namespace zorbel
