#pragma once

#include "platform/geometry.h"

namespace zorbel {

class Body;
class Node;

/// Stops the Zorbel, then gives it one impulse of 0.01 times `speed` along a direction of any length.
void propel(Body& zorbel, Vec2 direction, float speed);

/// The same, and notes both in the game state as its last impulse.
void launchZorbel(Body& zorbel, Vec2 direction, float speed);

/// Holds the Zorbel where it is, whatever pulls at it, pauses its particles and forbids drawing. The undo and
/// keeping on playing set it free again.
void haltZorbel(Node& zorbel);

}  // namespace zorbel
