#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace zorbel {

/// Many small copies of one picture, strewn over a rectangle centred on its node. It looks like a texture of
/// stars or gravel, but stays sharp at any size and paints no pixel between them.
class Scatter final : public Drawable {
public:
    struct Speck {
        /// In the node's own units, from the middle.
        Vec2 position;
        float size;
        Color color;
        /// The share of its opacity that it loses and regains, and the real seconds one such twinkle takes.
        float twinkle = 0;
        float period = 1;
        /// Which frame of the strip it shows.
        int variant = 0;
    };

    /// The rectangle, in the node's own units.
    Vec2 size{1, 1};
    std::vector<Speck> specks;
    /// The picture is a strip of this many frames, side by side.
    int variants = 1;
    /// Slides the pattern by fractions of the rectangle, wrapping around.
    Vec2 textureOffset;

    void draw(Painter& painter, const Affine& view) const override;
};

}  // namespace zorbel
