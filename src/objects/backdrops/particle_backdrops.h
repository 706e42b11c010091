#pragma once

#include <string_view>

#include "engine/scene/script.h"

namespace zorbel {

/// A backdrop that is its node's particle system. It fades in by raising the emission rate from nothing to
/// the rate that the scene set, in steps that come faster and faster.
class ParticleBackdrop : public Script {
protected:
    /// How the steps are timed, in seconds: each wait is `waitStep` shorter than the last.
    struct Pace {
        float firstWait;
        float waitStep;
    };
    static constexpr Pace kStarPace{4.0f, 0.4f};
    static constexpr Pace kStormPace{2.0f, 0.2f};

    /// With a `loggedName` it writes a diagnostic line when it has reached the full rate.
    explicit ParticleBackdrop(Pace pace, std::string_view loggedName = {})
        : pace_(pace), loggedName_(loggedName) {}

    void onStart() override;

private:
    Routine startThisBackground();

    Pace pace_;
    std::string_view loggedName_;
};

/// Stars that light up here and there.
class RandomStarBackG final : public ParticleBackdrop {
public:
    RandomStarBackG() : ParticleBackdrop(kStarPace, "RandomStarBackG") {}
};

/// The two storms that fly at the viewer.
class asteroidStormZoomWhiteBkg final : public ParticleBackdrop {
public:
    asteroidStormZoomWhiteBkg() : ParticleBackdrop(kStormPace, "asteroidStormZoomWhiteBkg") {}
};
class asteroidStormZoomColorBkg final : public ParticleBackdrop {
public:
    asteroidStormZoomColorBkg() : ParticleBackdrop(kStormPace) {}
};

/// The storm that pours from the screen's top-left corner, in a direction that wanders.
class asteroidStorm final : public ParticleBackdrop {
public:
    asteroidStorm() : ParticleBackdrop(kStormPace) {}

private:
    void onStart() override;
    void onFrame() override;

    /// The heading that the scene gave the emitter, in degrees.
    float initialZEmissionRotation = 0;
    /// Frames since the direction was last drawn.
    int count = 0;
};

}  // namespace zorbel
