#pragma once

#include <algorithm>

namespace zorbel {

/// A change of opacity, as every fader runs it.
struct Fade {
    /// -1 towards transparent, 1 towards opaque.
    int fadeDir = -1;
    /// The change of opacity in 16 ms.
    float fadeSpeed = 0.008f;
    /// How far it goes, in percent.
    int fadeDepth = 100;

    bool darkens() const { return fadeDir == 1; }
    /// The opacity at which it ends.
    float goal() const {
        const float share = static_cast<float>(fadeDepth) / 100;
        return darkens() ? share : 1 - share;
    }
    bool hasReached(float opacity) const { return darkens() ? opacity >= goal() : opacity <= goal(); }
    /// The opacity after `frames` frames of 16 ms. The last step may pass the goal.
    float step(float opacity, float frames) const {
        if (darkens() ? opacity > goal() : opacity < goal()) return opacity;
        return std::clamp(opacity + fadeSpeed * static_cast<float>(fadeDir) * frames, 0.0f, 1.0f);
    }
};

}  // namespace zorbel
