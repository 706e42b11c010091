#pragma once

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/input_router.h"

namespace zorbel {

/// Runs a world, one frame at a time. It has no loop and no clock of its own: the host calls it.
class Engine {
public:
    Engine(const Platform& platform, std::uint64_t seed);

    World& world() { return world_; }

    /// Plays one frame that covers `realSeconds`. Whether it is drawn makes no difference to the game.
    void frame(float realSeconds, bool drawn);
    /// Draws the world as it stands, outside any frame.
    void draw() { renderer_.draw(overlay_); }
    /// Whether a press at a pixel, beginning in a frame `seconds` from now, would be taken, as far as the
    /// interface can tell now; for those who play by code.
    bool wouldTakePress(Vec2 pixel, float seconds) const { return input_.wouldTake(pixel, seconds); }
    /// The same for the back key.
    bool wouldTakeBack(float seconds) const { return input_.wouldTakeBack(seconds); }

private:
    /// Gives the platform's own screens their turn. True while one of them covers the game.
    bool runSystemUi(float seconds);
    void simulate(float seconds);
    void animate();

    World world_;
    Physics physics_{world_};
    InputRouter input_{world_};
    Renderer renderer_{world_};
    Overlay overlay_;
    bool covered_ = false;
    /// The press under way began on one of the platform's screens, and is not the game's.
    bool pressIsForeign_ = false;
};

}  // namespace zorbel
