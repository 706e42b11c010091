#pragma once

#include <cstdint>
#include <deque>

#include "brain/limits.h"
#include "brain/stroke.h"
#include "engine/scene/random.h"

namespace zorbel {
class Harness;
}

namespace zorbel::bot {

/// The brain's only hold on the game. It takes its time over a stroke, rests after it, and never lands quite
/// where it is told to.
class Finger {
public:
    Finger(Harness& harness, const Limits& limits, std::uint64_t seed)
        : harness_(harness), limits_(limits), random_(seed) {}

    /// It has finished its last stroke and rested.
    bool isFree() const { return track_.empty() && !down_ && rest_ == 0; }
    /// Begins a stroke with the next frame. It is ignored while the finger is not free, and if it would press
    /// an aid, the undo, the skip or a reward.
    void start(const Stroke& stroke);
    /// Call it once before every frame.
    void move();

private:
    Vec2 near(Vec2 pixel);

    Harness& harness_;
    Limits limits_;
    Random random_;
    /// Where it will be in each of the coming frames.
    std::deque<Vec2> track_;
    bool down_ = false;
    /// In frames.
    int rest_ = 0;
};

}  // namespace zorbel::bot
