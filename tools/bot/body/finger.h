#pragma once

#include <cstdint>
#include <deque>

#include "brain/limits.h"
#include "brain/stroke.h"
#include "engine/scene/random.h"
#include "platform/input.h"

namespace zorbel {
class Harness;
}

namespace zorbel::bot {

/// What a finger does to the screen before one frame: at most one thing, so that each is seen in that frame.
struct Touch {
    enum class Kind : std::uint8_t { None, Down, Move, Up };
    Kind kind = Kind::None;
    /// Where it goes down or moves to, in logical pixels.
    Vec2 at;

    /// Hands it to the platform's input, for the game to sample in the next frame.
    void giveTo(InputQueue& input) const;
};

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
    /// Call it once before every frame. It gives what it did.
    Touch move();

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
