#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "platform/text_layout.h"

namespace zorbel {

/// A text in the interface.
class Text final : public Graphic {
public:
    explicit Text(std::string_view content = {}, const TextStyle& look = {}, Color tint = kWhite)
        : text(content), style(look) {
        color = tint;
    }

    std::string text;
    TextStyle style;
    bool outlined = false;
    Color outlineColor = kBlack;
    /// In canvas units.
    float outlineWidth = 2;

    /// Shows a whole number in decimal.
    void setNumber(int number) { text = std::to_string(number); }
    /// The room the text takes when it is laid out in its rectangle's width.
    Vec2 extent() const;

    void draw(Painter& painter, const Affine& toScreen, const Rect& rect, Color tint) const override;
};

}  // namespace zorbel
