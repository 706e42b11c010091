#pragma once

#include "brain/sight.h"

namespace zorbel::bot {

/// What the things that can happen in a flight are worth, in points that mean nothing outside the planner.
struct Taste {
    float perSecond = 0;
    float perDiamond = 0.5f;
    float perCrystalHit = 0, perGateHit = 0, perComfortBounce = 0;
    /// Taking a diamond ends the level, so the flight need not be caught afterwards.
    bool diamondWins = false;
};

/// What serves the mission, as things stand.
Taste tasteFor(const Sight& sight);

}  // namespace zorbel::bot
