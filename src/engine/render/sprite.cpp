#include "engine/render/sprite.h"

#include "engine/scene/node.h"
#include "platform/painter.h"

namespace zorbel {

Sprite::Sprite(std::string_view pictureName, Vec2 spriteSize, Color tint, Blend blending)
    : size(spriteSize), color(tint) {
    picture = pictureName;
    blend = blending;
}

void Sprite::draw(Painter& painter, const Affine& view) const {
    const Affine toScreen = view * transform().toDrawnWorld();
    const Color tint = color.faded(node().worldOpacity());
    painter.picture(picture, toScreen, Rect::around({}, size), tint, blend);
}

}  // namespace zorbel
