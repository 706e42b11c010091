#pragma once

#include "brain/pilot.h"

namespace zorbel::bot {

/// The whole brain. It finds its way through every screen towards the next level, and hands each run to a
/// pilot.
class Player {
public:
    explicit Player(const Limits& limits) : limits_(limits), pilot_(limits) {}

    /// Takes in the next sight and says what the finger should do, if that is free.
    Stroke act(const Sight& sight, bool fingerIsFree);

private:
    /// The gesture that leads on from a screen on which nothing flies.
    Stroke navigate(const Sight& sight, bool runIsOver) const;
    Stroke useMenu(const Sight& sight) const;

    Limits limits_;
    Pilot pilot_;
    Place place_ = Place::Splash;
    bool runWasOver_ = false;
    /// Sights before this frame are not acted on outside a run.
    int waitUntil_ = 0;
};

}  // namespace zorbel::bot
