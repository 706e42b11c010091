/*
 * Converts between world units and logical pixels, with the node at the middle of the screen and
 * one scale for both axes.
 */
#include "engine/render/camera.h"

#include "engine/scene/world.h"
#include "platform/screen.h"

namespace zorbel {

Camera& Camera::main(World& world) {
    Ref<Camera> found;
    // With several cameras, the last one visited wins.
    world.forEach<Camera>([&](Camera& camera) { found = camera; });
    return *found;
}

float Camera::pixelsPerUnit() const {
    // A screen 1000 pixels high with a halfHeight of 5 gives 100.
    return screenSize().y / (2 * halfHeight);
}

Affine Camera::toScreen() const {
    const float scale = pixelsPerUnit();
    return Affine::from(screenSize() * 0.5f - Vec2{transform().position()} * scale, 0, Vec2{scale});
}

// Undoes toScreen, so the two must change together.
Vec2 Camera::screenToWorld(Vec2 pixel) const {
    return Vec2{transform().position()} + (pixel - screenSize() * 0.5f) / pixelsPerUnit();
}

Vec2 Camera::viewportToWorld(Vec2 fraction) const {
    return screenToWorld(fraction * screenSize());
}

Vec2 Camera::screenSize() const {
    return world().platform().screen->size;
}

}  // namespace zorbel
