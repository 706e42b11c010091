#pragma once

/// The numbers that decide how the game feels, in world units and seconds.
namespace zorbel::tuning {

/// The Zorbel's scale in play, and at rest in the menu and the first introduction.
inline constexpr float kZorbelPlayScale = 0.07f;
inline constexpr float kZorbelPortraitScale = 0.3f;
/// In its own units: 0.16 in play.
inline constexpr float kZorbelRadius = 2.3f;
/// Makes speed 30 two units a second.
inline constexpr float kZorbelMass = 0.15f;
/// Before the launch, a tap this close counts as a tap on the Zorbel.
inline constexpr float kZorbelTapReach = 0.45f;

/// The distance between a mirror's points.
inline constexpr float kMirrorPointSpacing = 0.3f;

inline constexpr float kDiamondRadius = 0.25f;

}  // namespace zorbel::tuning
