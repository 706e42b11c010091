#pragma once

namespace zorbel {

class Node;

/// Gives a blank node the Zorbel's body at a scale, in the active skin: its sprite and corona, and these
/// children, which scripts reach by position: 0 the inner glow, 1 the sparks of an interrupted stroke,
/// 2 the tail (particles and a trail), 3 the white-hot core.
void addZorbelLook(Node& zorbel, float scale);

/// Gives a blank node the rays and motes around a large Zorbel. They fit one of scale 0.3 at scale 1.
void addZorbelHalo(Node& halo);

}  // namespace zorbel
