#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/system_ui.h"

/// Operations on all of a world's interface canvases together.
namespace zorbel {

class Node;
class World;

void drawInterface(World& world, Painter& painter);

/// Has the canvas make ahead the pictures and glyphs that every element would draw, hidden or not, at the
/// size it has now. It stops where the canvas has no more time in this frame, and tells whether it got
/// through.
bool prepareInterface(World& world, Canvas& canvas);

/// The topmost element that takes a press at a point, in logical pixels; null if there is none.
Node* elementAt(World& world, Vec2 pixel);

/// Every active text, button and toggle, from back to front. A button's text is its label.
std::vector<UiItem> describeInterface(World& world);

}  // namespace zorbel
