#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/canvas.h"

namespace zorbel {

class Painter;

/// The layer at which the interface is drawn; drawables on higher layers appear above it.
inline constexpr int kInterfaceLayer = 100;

/// Something drawn in the world. Drawables are painted by layer, then by order, then as they were made.
class Drawable : public Component {
public:
    /// The name of its picture.
    std::string picture;
    Blend blend = Blend::Cover;
    int layer = 0;
    int order = 0;

    /// Lets one frame of game time pass; for the engine.
    virtual void advance(float /*seconds*/) {}
    /// `view` maps world units to logical pixels.
    virtual void draw(Painter& painter, const Affine& view) const = 0;
    /// Nothing beneath it can be seen anywhere on the screen, and so need not be drawn.
    virtual bool hidesAllBeneath(const Affine& /*view*/) const { return false; }

protected:
    Drawable() : Component(listOf<Drawable>()) {}
};

}  // namespace zorbel
