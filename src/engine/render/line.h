#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gradient.h"

namespace zorbel {

/// What lines and trails share: a ribbon through world points, painted with a picture.
class Ribbon : public Drawable {
public:
    enum class Mapping {
        /// The picture's middle column runs along the ribbon and its two halves cap the ends, so a round glow
        /// makes a line of light.
        Capped,
        /// The same without the caps, for a line whose two ends meet.
        Uncapped,
        /// The picture is stretched from the first point, its left edge, to the last.
        Stretched,
    };

    /// In world units, at the first point and at the last.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From the first point to the last.
    Gradient gradient;
    Mapping mapping = Mapping::Capped;
    /// The middle of the ribbon, this fraction of its width, is painted again in white: a hot core.
    float core = 0;

    void setWidth(float width) { startWidth = endWidth = width; }

protected:
    void drawThrough(std::span<const Vec2> points, Painter& painter, const Affine& view) const;
};

/// A line through world points.
class Line final : public Ribbon {
public:
    std::vector<Vec2> points;

    void draw(Painter& painter, const Affine& view) const override { drawThrough(points, painter, view); }
};

}  // namespace zorbel
