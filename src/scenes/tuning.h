#pragma once

#include "platform/geometry.h"

/// The numbers that decide how the game feels, in world units and seconds.
namespace zorbel::tuning {

/// The Zorbel's scale in play, and at rest in the menu and the first introduction.
inline constexpr float kZorbelPlayScale = 0.07f;
inline constexpr float kZorbelPortraitScale = 0.3f;
/// In its own units: 0.16 in play.
inline constexpr float kZorbelRadius = 2.3f;
/// Makes speed 18 one unit a second. Any lighter, and the end of level 13, which cannot be skipped, leaves an
/// ordinary player no time to draw.
inline constexpr float kZorbelMass = 0.18f;
/// Before the launch, a tap this close counts as a tap on the Zorbel.
inline constexpr float kZorbelTapReach = 0.45f;

/// The distance between a mirror's points.
inline constexpr float kMirrorPointSpacing = 0.3f;

/// Just too small for the Zorbel to reach the gate's diamond through the gate.
inline constexpr float kDiamondRadius = 0.24f;

inline constexpr float kComfortZoneRadius = 1.2f;

/// Below the Zorbel's start, with room to pass on every side.
inline constexpr Vec2 kBlackHolePosition{0, -2.1f};
inline constexpr float kBlackHoleCoreRadius = 0.38f;
/// The effector's gain and fall-off.
inline constexpr float kBlackHoleGain = 0.092f;
inline constexpr float kBlackHoleFalloff = 0.6f;

/// At simulation speed 1. Ripples outrun the Zorbel, so that there is calm behind them before it needs its
/// next mirror.
inline constexpr float kRippleSpeed = 5.5f;
/// How far from its corner a ripple dies, and the distance between the fronts of one bounce.
inline constexpr float kRippleReach = 3.7f;
inline constexpr float kRippleSpacing = 0.45f;

}  // namespace zorbel::tuning
