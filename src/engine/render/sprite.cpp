/*
 * Paints one picture centred on its node, and works out whether it alone fills the screen.
 */
#include "engine/render/sprite.h"

#include "engine/scene/world.h"
#include "platform/painter.h"
#include "platform/screen.h"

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

bool Sprite::hidesAllBeneath(const Affine& view) const {
    if (!opaque || blend != Blend::Cover || color.a * node().worldOpacity() < 1) return false;
    const Affine toScreen = view * transform().toDrawnWorld();
    // The bounds of a tilted picture reach past its edges, so they prove coverage only when the
    // axes are not turned.
    const bool upright = toScreen.x.y == 0 && toScreen.y.x == 0;
    const Rect covered = toScreen.bounds(Rect::around({}, size));
    // A rectangle that holds two opposite corners of the screen holds all of it.
    return upright && covered.contains({}) && covered.contains(world().platform().screen->size);
}

}  // namespace zorbel
