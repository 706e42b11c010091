#pragma once

namespace zorbel::bot {

enum class Goal { Reflections, Time, Speed, Diamonds, Gate, UseMirrors, UsePoints };

/// What a practised player knows of a level before it starts: its mission, and how its things behave. None
/// of it depends on chance. Lengths are world units, and times seconds.
struct Rules {
    Goal goal = Goal::Time;

    float zorbelRadius = 0;
    /// Nothing can be drawn this close to the Zorbel's centre, or to the frame.
    float forbiddenRadius = 0, frameMargin = 0;
    /// What a FAST bounce adds to the speed.
    float fastBoost = 0;

    float diamondRadius = 0;
    /// A belt moves right at this speed, and wraps round at this distance from the middle.
    float beltSpeed = 0, beltReach = 0;
    float comfortRadius = 0;

    float holeRadius = 0;
    /// The acceleration towards the hole at distance 1, the power by which it fades, and where it ends.
    float pull = 0, pullFalloff = 0, pullReach = 0;
    /// Where there is pull, a bounce works as if the Zorbel had come straight from this far away.
    float tangentLength = 0;

    /// After a bounce, ripples run from the corners for so long, so fast and so far; 0 without ripples.
    float rippleSeconds = 0, rippleSpeed = 0, rippleReach = 0;
};

}  // namespace zorbel::bot
