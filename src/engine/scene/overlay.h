#pragma once

#include <vector>

#include "platform/color.h"

namespace zorbel {

/// What the overlay hooks lay over the whole screen in one frame, above the interface.
struct Overlay {
    /// Drawn in order.
    std::vector<Color> fills;
    /// Until the next overlay pass, nothing beneath can be pressed.
    bool takesPresses = false;

    void fill(Color color) { fills.push_back(color); }
};

}  // namespace zorbel
