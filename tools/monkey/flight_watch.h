#pragma once

#include <vector>

#include "platform/geometry.h"

namespace zorbel {

class World;
struct Stage;

/// Follows the Zorbel through one load of a scene. It throws a Fault when the Zorbel stalls, leaves the play
/// area, passes through a mirror or a crystal, or flies on while the player cannot draw.
class FlightWatch {
public:
    /// Looks at the frame that was just played.
    void check(const World& world, const Stage& stage);

private:
    void checkProgress(const World& world, const Stage& stage);
    void checkDrawing(const World& world, const Stage& stage);
    void checkPassage(const World& world, const Stage& stage) const;

    bool launched_ = false;
    /// Where it last got anywhere, and the game seconds since then.
    Vec2 anchor_;
    float stillSeconds_ = 0;
    /// For how many frames in a row the player has been kept from drawing for no reason.
    int helplessFrames_ = 0;

    // As the last frame left them.
    bool flying_ = false;
    Vec2 position_, target_;
    std::vector<Vec2> mirror_;
};

}  // namespace zorbel
