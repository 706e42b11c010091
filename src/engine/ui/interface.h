#pragma once

#include <cstdint>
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

/// An element that takes presses, as it stands.
struct PressTarget {
    Node* node;
    std::uint64_t serial;
    /// Where it takes presses, in logical pixels, cut to its ancestors' clips.
    Rect reach;
    /// With its ancestors'.
    float opacity;
    /// Where its pivot shows, and how much its ancestors enlarge it. Its own scale and turn are left out:
    /// a button may pulse at rest.
    Vec2 pivot;
    float scale;
    bool interactable;
    /// The revisions of the animators on it and above it: a panel told to leave is not the one that stood.
    unsigned animatorRevisions;
    /// The serial of the scroll view on it or above it; 0 outside lists.
    std::uint64_t list;
    /// The back key acts on what it stands for.
    bool answersBackKey;

    /// It shows in the same place and the same way as it did then.
    bool unchangedSince(const PressTarget& then) const;
};

/// Every element that takes presses, from front to back: the first that reaches a point takes a press there.
std::vector<PressTarget> pressTargets(World& world);
/// The same, in place of what a vector held, so as to use its room again.
void pressTargets(World& world, std::vector<PressTarget>& targets);

/// The first of them that reaches a point, in logical pixels; null if none does.
const PressTarget* targetAt(const std::vector<PressTarget>& targets, Vec2 pixel);

/// What the back key lands on: the frontmost of them that answers it, or else the frontmost that covers that
/// one whole, which holds the key back as it would a press; null, for the scene, if none answers it.
const PressTarget* backKeyTarget(const std::vector<PressTarget>& targets);

/// The topmost element that takes a press at a point, in logical pixels; null if there is none.
Node* elementAt(World& world, Vec2 pixel);

/// Every active text, button and toggle, from back to front. A button's text is its label.
std::vector<UiItem> describeInterface(World& world);

}  // namespace zorbel
