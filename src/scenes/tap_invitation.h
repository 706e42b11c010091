#pragma once

#include <functional>

namespace zorbel {

class Node;

/// Adds rings that spread from a Zorbel of that radius, in world units, while the game awaits a tap on it.
/// They appear after `patience` seconds of waiting. With `pointing`, a hand shows the tap as well.
void addTapRings(Node& parent, float radius, bool pointing, std::function<bool()> awaitsATap, float patience);

/// Adds the words that go with the rings to an element that covers the screen, at a height in world units.
void addTapCaption(Node& screen, float height, std::function<bool()> awaitsATap, float patience);

}  // namespace zorbel
