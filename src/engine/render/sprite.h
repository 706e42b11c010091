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
    /// Its picture has no transparent part.
    bool opaque = false;

    void draw(Painter& painter, const Affine& view) const override;
    bool hidesAllBeneath(const Affine& view) const override;
};

}  // namespace zorbel
