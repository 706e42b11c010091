#pragma once

#include "engine/scene/script.h"
#include "platform/color.h"

namespace zorbel {

/// The colour of the frame and of the mirror's points while the next bounce is FAST.
inline constexpr Color kFastGreen{0, 0.7f, 0.2f, 1};
/// The bool that sends the FAST sign's animator, through a fade, to "Idle".
inline constexpr std::string_view kFadeOut = "fade_out";

/// The level has FAST bounces, and the next one on a mirror is one.
bool nextBounceIsFast();

/// Announces a FAST bounce by the frame's colour, by a sound, and by the sign that its node carries.
class randomFastMirror final : public Script {
public:
    /// Carries the frame's line.
    Ref<Node> screenFrame;

private:
    void onStart() override;
    void onFrame() override;
    void fadeFrame();
    void runSign();

    /// The frame has arrived at green, or at white, and is left alone until the other is due.
    bool iReachedTargetColorFastBounce = false;
    bool iReachedTargetColorSlowBounce = false;
};

/// The sign beside the speed, which comes alive on levels whose target is a speed.
class speedSymbol final : public Script {
public:
    void startSpeedSymbolAnimation();

private:
    /// Its band is hidden until the launch, so it starts only after it has been told to animate.
    void onStart() override;

    bool animating = false;
};

}  // namespace zorbel
