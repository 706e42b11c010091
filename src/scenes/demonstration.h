#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/animator.h"
#include "scenes/theme.h"

namespace zorbel {

/// One swipe of a demonstration. Times are seconds into it.
struct Stroke {
    Vec2 from, to;
    /// The finger touches down, and lifts.
    float begins, ends;
};

/// Stages a little play that teaches by example, and repeats for as long as its node shows. The actors are
/// only pictures, placed in the node's own units: nothing touches them.
class Demonstration {
public:
    /// Gives a blank node the animator of a play that lasts `seconds`.
    Demonstration(Node& stage, float seconds);

    /// A hand that comes in, makes the strokes one after another, and leaves. A stroke of no length is a tap.
    void hand(std::initializer_list<Stroke> strokes);
    /// The mirror that a stroke draws, which shatters at the time `breaks`.
    void mirror(const Stroke& stroke, float breaks, Color color = theme::kCyan);
    /// A pale Zorbel that flies from `from` to `to` by way of `bounce`, which it reaches at the time `hits`.
    void flight(Vec2 from, Vec2 bounce, Vec2 to, float hits, float speed);
    /// A picture that pops up at one time and is gone at another.
    void sign(std::string_view picture, Vec2 position, float size, float appears, float gone,
              Color color = kWhite);
    /// A picture that glides from one point to another, fading in and out on the way.
    void drift(std::string_view picture, Vec2 size, const Stroke& way);
    /// A ring of light that spreads from one radius to another while it fades.
    void ring(Vec2 center, float fromRadius, float toRadius, float begins, float ends, Color color);

private:
    Node& stage_;
    Animator::State& play_;
};

/// Adds a dotted line through some points, with an arrowhead at the last.
void addDottedCourse(Node& parent, const std::vector<Vec2>& points);

}  // namespace zorbel
