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
    void drawScene();
    /// Has the canvas make, in the time it can spare, what the hidden panels and pages will need when they
    /// show.
    void prepareAhead();

    /// Once all is ready, the interface is looked over again after this many frames, for what has come since.
    static constexpr int kFramesBetweenPreparing = 30;
    /// A new scene's first frames are slow enough with what they show.
    static constexpr int kFramesAfterLoad = 3;

    World& world_;
    Painter painter_;
    int framesUntilPreparing_ = 0;
    std::size_t scenesDrawn_ = 0;
    std::vector<const Drawable*> sorted_;
};

}  // namespace zorbel
