#pragma once

#include "engine/render/drawable.h"

namespace zorbel {

/// A picture in the world, centred on its node.
class Sprite final : public Drawable {
public:
    /// `size` is in the node's own units.
    Sprite(std::string_view pictureName, Vec2 spriteSize, Color tint = kWhite, Blend blending = Blend::Cover);

    Vec2 size;
    Color color;
    /// How many times the picture fits across and up; below 1 only a part of it shows.
    Vec2 tiling{1, 1};
    /// Where in the picture, as a fraction of it, the bottom-left corner lies. The picture wraps around.
    Vec2 textureOffset;

    void draw(Painter& painter, const Affine& view) const override;
};

}  // namespace zorbel
