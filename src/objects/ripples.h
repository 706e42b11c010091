#pragma once

#include <array>

#include "engine/scene/script.h"

namespace zorbel {

class Line;
class ParticleSystem;

/// Sends ripples out of the play area's corners for a moment after each mirror bounce, and tints the frame.
class rippleManager final : public Script {
public:
    /// For the bottom-left, top-left, top-right and bottom-right corners.
    std::array<Ref<ParticleSystem>, 4> ripplePS;
    Ref<Node> blueRippleTutorial;
    Ref<Line> frameLine;

private:
    void onStart() override;
    void onFrame() override;
    void startRipples();
    void stopRipples();

    /// The frame is teal, since that game time.
    bool iColoredTheFrame = false;
    float frameColoredAtTime = 0;
    /// How often the tutorial has been shown.
    int iShowedBlueRippleTutorial = 0;
};

/// One corner's ripples: a particle that touches a mirror melts it. Its node carries the particle system.
class rippleEmitter final : public Script {
public:
    /// Carries the mirror controller.
    Ref<Node> swipeTrailObj;
    /// Carries the progress bar.
    Ref<Node> myProgressSlider;

private:
    void onStart() override;
    void onParticleHit(Node& other) override;
};

}  // namespace zorbel
