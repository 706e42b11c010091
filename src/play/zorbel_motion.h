#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace zorbel {

class Body;
class Node;

// The Zorbel's animator: the bool and the state of a tap's pulse, the bool of the swallow and its end state.
inline constexpr std::string_view kScaleIt = "scaleIt";
inline constexpr std::string_view kTapPulse = "level_zorbel_scale";
inline constexpr std::string_view kPlayBlackHoleAnim = "playBlackHoleAnim";
inline constexpr std::string_view kBlackHoleAteIt = "BlackHoleAteIt";

/// Stops the Zorbel, then gives it one impulse of 0.01 times `speed` along a direction of any length.
void propel(Body& zorbel, Vec2 direction, float speed);

/// The same, and notes both in the game state as its last impulse.
void launchZorbel(Body& zorbel, Vec2 direction, float speed);

/// Holds the Zorbel where it is, whatever pulls at it, pauses its particles and forbids drawing. The undo and
/// keeping on playing set it free again.
void haltZorbel(Node& zorbel);

}  // namespace zorbel
