#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/painter.h"

namespace zorbel {

class Drawable;
struct Overlay;
class World;

/// Draws a frame: the world, the interface, the overlay and what the platform shows above them.
class Renderer {
public:
    explicit Renderer(World& world);

    void draw(const Overlay& overlay);

private:
    using Iterator = std::vector<const Drawable*>::iterator;

    void drawScene();
    /// Draws the soft drawables from `first` on, and the sharp additive ones among them, and gives the next.
    Iterator drawSoftLayer(Iterator first, const Affine& view);

    World& world_;
    Painter painter_;
    std::vector<const Drawable*> sorted_, soft_, sharp_;
};

}  // namespace zorbel
