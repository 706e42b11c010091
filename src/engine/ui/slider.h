#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace zorbel {

/// A bar that shows a value from 0 to 1. The player cannot move it.
class Slider final : public Widget {
public:
    /// A child that fills the bar; its right edge follows the value.
    Ref<UiRect> fill;
    /// The drawn bar takes about this many seconds to catch up with the value; 0 for none.
    float smoothing = 0;

    float value() const { return value_; }
    /// Keeps the value within 0 to 1.
    void setValue(float value) { value_ = value > 0 ? std::min(value, 1.0f) : 0; }

    void advance(float seconds) override {
        shown_ = smoothing > 0 ? value_ + (shown_ - value_) * std::exp(-3 * seconds / smoothing) : value_;
        if (!fill) return;
        fill->anchorMax.x = shown_;
        // An empty bar would still show its glow.
        fill->node().opacity = std::min(shown_ * 100, 1.0f);
    }

private:
    float value_ = 0;
    float shown_ = 0;
};

}  // namespace zorbel
