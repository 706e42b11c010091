/*
 * Builds two hints that ask for a tap, rings with an optional hand and a caption. Each hangs a Cue
 * on its own node and moves the caller's condition into it, along with the patience, so the
 * drawing code holds no timing of its own beyond one round.
 */
#include "scenes/tap_invitation.h"

#include "flow/cue.h"
#include "scenes/demonstration.h"
#include "scenes/widgets.h"

namespace zorbel {
namespace {

constexpr float kRoundSeconds = 2.2f;
constexpr TextStyle kCaptionText{.size = 32, .font = Font::Bold, .tracking = 0.12f};

}  // namespace

void addTapRings(Node& parent, float radius, bool pointing, std::function<bool()> awaitsATap,
                 float patience) {
    Node& rings = parent.addChild("tapRings");
    rings.add<Cue>(std::move(awaitsATap), patience);

    Demonstration tap{rings, kRoundSeconds};
    // Each ring lasts 1.25 seconds, so the second ends at 2.15, just inside the round of 2.2. A
    // later start needs a longer round.
    for (const float begins : {0.55f, 0.9f})
        tap.ring({}, radius * 1.3f, radius * 1.6f + 0.45f, begins, begins + 1.25f,
                 theme::kCyan.withAlpha(0.6f));
    const Vec2 touch = directionOf(-55) * radius * 1.15f;
    if (pointing) tap.hand({{touch, touch, 0.55f, 0.7f}, {touch, touch, 1.25f, 1.45f}});
}

void addTapCaption(Node& screen, float height, std::function<bool()> awaitsATap, float patience) {
    Node& caption = addText(screen, "tapCaption", "tap me", kCaptionText, theme::kCyan).node();
    rectOf(caption).place(anchorAtHeight(height), {}, {300, 44});
    caption.add<Cue>(std::move(awaitsATap), patience);
}

}  // namespace zorbel
