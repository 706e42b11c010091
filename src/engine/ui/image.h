#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "platform/canvas.h"

namespace zorbel {

/// A picture in the interface, multiplied by its colour.
class Image final : public Graphic {
public:
    explicit Image(std::string_view pictureName, Color tint = kWhite) : picture(pictureName) { color = tint; }

    /// The name of its picture; with none, nothing is drawn.
    std::string picture;
    Blend blend = Blend::Cover;
    /// The picture keeps its shape, centred in the rectangle, instead of being stretched over it.
    bool keepsAspect = true;
    /// The fraction of the picture that shows, from its left edge.
    float fillAmount = 1;

    void draw(Painter& painter, const Affine& toScreen, const Rect& rect, Color tint) const override;
};

}  // namespace zorbel
