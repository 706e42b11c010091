#pragma once

#include "platform/geometry.h"

namespace zorbel {

/// The logical screen the game sees, whatever the window's real size, and what the game asks of it.
struct Screen {
    /// In logical pixels.
    Vec2 size{1080, 1920};
    /// Logical pixels per inch.
    float dpi = 480;
    /// The part that no notch or system bar covers.
    Rect safeArea{{0, 0}, {1080, 1920}};

    /// The game would like the whole display; the host may refuse.
    bool fullScreen = false;
    /// 1 asks for 60 frames a second and 2 for 30.
    int vsyncCount = 1;

    /// Logical pixels to a density-independent one, of which an inch has 160.
    float pixelsPerDp() const { return dpi / 160; }
};

}  // namespace zorbel
