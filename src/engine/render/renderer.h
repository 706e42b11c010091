#pragma once

#include <string>
#include <vector>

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
    void drawScene();

    World& world_;
    Painter painter_;
    std::vector<const Drawable*> sorted_;
};

}  // namespace zorbel
