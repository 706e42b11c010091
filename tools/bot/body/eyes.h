#pragma once

#include <deque>

#include "brain/limits.h"
#include "brain/sight.h"

namespace zorbel {
class Harness;
}

namespace zorbel::bot {

/// The brain's only window on the game. They note what is on the screen, and pass it on late.
class Eyes {
public:
    Eyes(Harness& harness, const Limits& limits) : harness_(harness), limits_(limits) {}

    /// Call it once after every frame. It gives the sight of `lag` frames ago, or null while there is none;
    /// that is valid until the next call.
    const Sight* look();

private:
    Harness& harness_;
    Limits limits_;
    int frame_ = 0;
    std::deque<Sight> sights_;
};

}  // namespace zorbel::bot
