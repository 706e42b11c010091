#pragma once

#include <functional>

#include "engine/scene/script.h"

namespace zorbel {

/// A prompt to the player. It fades its node in once a condition has held for a while, and out when it no
/// longer does.
class Cue final : public Script {
public:
    /// `patience` is the seconds for which the condition must have held.
    explicit Cue(std::function<bool()> isDue, float patience = 0)
        : isDue_(std::move(isDue)), patience_(patience) {}

private:
    void onCreate() override { node().opacity = 0; }
    void onFrame() override;

    std::function<bool()> isDue_;
    float patience_;
    float waited_ = 0;
};

}  // namespace zorbel
