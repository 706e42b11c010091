#include "engine/ui/text.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "platform/painter.h"

namespace zorbel {

Vec2 Text::extent() const {
    return layOutText(*world().platform().canvas, text, style, node().get<UiRect>().width()).extent;
}

void Text::draw(Painter& painter, const Affine& toScreen, const Rect& rect, Color tint) const {
    // The copies overlap, so the outline fades faster than the text or it would show through.
    for (float angle = 0; outlined && angle < 360; angle += 45) {
        painter.text(text, style, toScreen, {rect.origin + directionOf(angle) * outlineWidth, rect.size},
                     outlineColor.faded(tint.a * tint.a));
    }
    painter.text(text, style, toScreen, rect, tint);
}

}  // namespace zorbel
