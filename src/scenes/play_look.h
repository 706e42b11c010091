#pragma once

/// The things that are played with, as a level and the second introduction share them.
namespace zorbel {

class Line;
class MirrorController;
class Node;

/// Makes a Zorbel, which has its look already, a tagged ball that flies and bounces.
void addZorbelBody(Node& zorbel);

/// Makes the controller's node the pen: its tag, the thread and sparks it draws with, and the templates of a
/// mirror's parts. That leaves the Zorbel, the pause panel and the texts to be wired.
void equipPen(MirrorController& controller);

/// Gives a node the frame's line of light and its edge collider, both without points.
Line& addFrameLine(Node& edges);

/// Gives a node an edge collider, without points, that stops the Zorbel's dust and nothing else.
void addParticleCatcher(Node& catcher);

}  // namespace zorbel
