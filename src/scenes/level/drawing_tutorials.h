#pragma once

namespace zorbel {

class Node;

// The tutorials in which a hand draws a mirror, below the waiting Zorbel. Each gives a blank node in the
// world two children, the mirror and the hand.

/// A mirror across the Zorbel's way sends it back.
void addFirstLevelTutorial(Node& overlay);
/// A longer mirror uses more points.
void addConsumeVerticesTutorial(Node& overlay);
/// A mirror drawn behind one ripple does its work before the next one comes.
void addBetweenRipplesTutorial(Node& overlay);

}  // namespace zorbel
