#pragma once

#include "host/local/ui/full_screen.h"

namespace zorbel {

/// The house video: five seconds of a Zorbel bouncing from mirror to mirror up to a diamond, under a
/// countdown. It closes by itself a moment after its end.
class VideoScreen final : public FullScreen {
public:
    explicit VideoScreen(const Screen& screen) : FullScreen(screen, "closeAdBtn") {}

    /// Called once, when the countdown has run out; never after an early close.
    std::function<void()> onRewarded;

private:
    void onUpdate() override;
    void paint(const Brush& brush) const override;
    std::vector<Caption> captions() const override;

    bool rewarded_ = false;
};

}  // namespace zorbel
