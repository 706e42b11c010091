/*
 * Paints a frame from back to front: drawables below the interface layer, the interface, the
 * remaining drawables, the overlay's fills and last the system's interface. The canvas is
 * submitted once after the world's part and again at the end. Only then is interface content made
 * ahead, paced by a countdown that a scene load restarts.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "platform/screen.h"
#include "platform/system_ui.h"

namespace zorbel {

Renderer::Renderer(World& world) : world_(world), painter_(*world.platform().canvas) {}

void Renderer::draw(const Overlay& overlay) {
    if (world_.scenesLoaded() != scenesDrawn_) {
        scenesDrawn_ = world_.scenesLoaded();
        painter_.canvas().beginScene();
        framesUntilPreparing_ = kFramesAfterLoad;
    }
    drawScene();
    for (const Color fill : overlay.fills)
        painter_.box({.fill = fill}, {}, {{}, world_.platform().screen->size});
    world_.platform().systemUi->draw(painter_);
    painter_.flush();
    // What is made ahead waits for no picture of this frame.
    painter_.canvas().submit();
    prepareAhead();
}

void Renderer::prepareAhead() {
    // Once the countdown is at 0, each frame tries again until prepareInterface returns true,
    // which restarts it.
    if (framesUntilPreparing_ > 0) {
        --framesUntilPreparing_;
    } else if (prepareInterface(world_, painter_.canvas())) {
        framesUntilPreparing_ = kFramesBetweenPreparing;
    }
}

void Renderer::drawScene() {
    const Camera& camera = Camera::main(world_);
    const Affine view = camera.toScreen();
    painter_.canvas().clear(camera.background);

    sorted_.clear();
    world_.forEach<Drawable>([&](const Drawable& drawable) { sorted_.push_back(&drawable); });
    // The id breaks ties, so equal layers and orders don't swap between frames.
    std::ranges::sort(sorted_, {}, [](const Drawable* d) { return std::tuple{d->layer, d->order, d->id()}; });

    auto next = sorted_.begin();
    // Drawing starts at the topmost drawable that hides all beneath it, or at the first if none
    // does.
    for (auto candidate = next; candidate != sorted_.end(); ++candidate) {
        if ((*candidate)->hidesAllBeneath(view)) next = candidate;
    }
    for (; next != sorted_.end() && (*next)->layer < kInterfaceLayer; ++next) (*next)->draw(painter_, view);
    // The driver draws the world while the interface is laid out.
    painter_.flush();
    painter_.canvas().submit();
    drawInterface(world_, painter_);
    // `next` still stands at the first drawable on the interface layer or above.
    for (; next != sorted_.end(); ++next) (*next)->draw(painter_, view);
}

}  // namespace zorbel
