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

    // Textures do not wrap, so each repeat of the picture that shows is a quad of its own.
    const Rect shown{glm::fract(textureOffset), tiling};
    const Vec2 tileSize = size / tiling;
    for (Vec2 tile; tile.y < shown.top(); ++tile.y) {
        for (tile.x = 0; tile.x < shown.right(); ++tile.x) {
            const Rect part = shown.intersection({tile, {1, 1}});
            const Rect place{(part.origin - shown.origin) * tileSize - size * 0.5f, part.size * tileSize};
            painter.picture(picture, toScreen, place, tint, blend, {part.origin - tile, part.size});
        }
    }
}

}  // namespace zorbel
