#pragma once

#include "engine/ui/graphic.h"
#include "platform/painter.h"

namespace zorbel {

/// A plain or rounded rectangle, multiplied by its colour: a panel, a button's face, a veil.
class Box final : public Graphic {
public:
    explicit Box(const BoxStyle& look = {}, Color tint = kWhite) : style(look) { color = tint; }

    BoxStyle style;

    void draw(Painter& painter, const Affine& toScreen, const Rect& rect, Color tint) const override {
        painter.box(style, toScreen, rect, tint);
    }
};

}  // namespace zorbel
