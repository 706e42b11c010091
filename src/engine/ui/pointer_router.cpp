/*
 * Turns each frame's pointer input into button clicks, list drags and presses on colliders.
 * `route` sorts the frame into a press, a follow, a release or a cancel; a press picks the button
 * and scroll view that the later steps work on until `cancel` lets go of them. The guard, fed by
 * `see` and `seeNothing`, decides whether a press counts, and a refused one is wiped from the
 * world's input until it ends.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/overlay.h"
#include "engine/scene/script.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "platform/screen.h"

namespace zorbel {
namespace {

/// How far a press in a list may wander and still be a tap, in inches.
constexpr float kTapSlop = 0.05f;
/// The same anywhere else. A swipe that was meant for the play must not press a panel that opens under it.
constexpr float kSwipeSlop = 0.2f;

}  // namespace

void PointerRouter::route(bool blocked) {
    InputState& input = world_.input;
    // Decided at the start of a press and kept for as long as it lasts.
    if (input.pressed) refused_ = blocked || !press(input.pointer);
    if (refused_) {
        // The frame in which the pointer lifts is still wiped, and only then does the refusal end.
        refused_ = input.held;
        input.held = input.pressed = input.released = input.touching = false;
    } else if (blocked || input.cancelled) {
        return cancel();
    } else if (input.held && !input.pressed) {
        follow(input.pointer);
    } else if (input.released) {
        // A tap that starts and ends within one frame, without `held`, has gone through `press`
        // above and is clicked here.
        release(input.pointer);
    }

    if (input.wheel == 0) return;
    const Node* element = elementAt(world_, input.pointer);
    if (auto* view = element ? element->findAbove<ScrollView>() : nullptr) view->turnWheel(input.wheel);
}

// Leaves `refused_` alone, so a refused press stays refused.
void PointerRouter::cancel() {
    if (button_) button_->setHeld(false);
    if (scrollView_) scrollView_->letGo();
    button_ = nullptr;
    scrollView_ = nullptr;
    dragging_ = false;
}

void PointerRouter::see(const Overlay& overlay) {
    const bool veiled = std::ranges::any_of(overlay.fills, [](Color fill) { return fill.a > 0; });
    guard_.see(world_, world_.time.preciseRealNow(),
               overlay.takesPresses ? PressGuard::Veil::All
                                    : (veiled ? PressGuard::Veil::Interface : PressGuard::Veil::None));
}

void PointerRouter::seeNothing() {
    guard_.seeNothing(world_.time.preciseRealNow());
}

bool PointerRouter::wouldTake(Vec2 pixel, float seconds) const {
    const std::vector<PressTarget> targets = pressTargets(world_);
    const double time = world_.time.preciseRealNow() + seconds;
    const PressTarget* hit = targetAt(targets, pixel);
    // Stricter than `allowed` in a list: a steady list may be dragged by a row that is too new to
    // be pressed, but that does not count here.
    return allowed(targets, pixel, time) && (!hit || !hit->list || guard_.allows(pixel, hit, time));
}

bool PointerRouter::allowed(const std::vector<PressTarget>& targets, Vec2 pixel, double time) const {
    const PressTarget* hit = targetAt(targets, pixel);
    if (!hit || !hit->list) return guard_.allows(pixel, hit, time);
    const auto view = std::ranges::find(targets, hit->list, &PressTarget::serial);
    // A list that is no longer among the targets refuses the press.
    return view != targets.end() && guard_.allowsList(pixel, *view, time);
}

bool PointerRouter::press(Vec2 pixel) {
    // Lets go of an earlier press whose release never arrived.
    cancel();
    const double now = world_.time.preciseRealNow();
    const std::vector<PressTarget> targets = pressTargets(world_);
    if (!allowed(targets, pixel, now)) return false;
    const PressTarget* hit = targetAt(targets, pixel);
    if (!hit) {
        pressCollider(pixel);
        // True means "not refused", even when nothing was hit, so scripts still see the pointer.
        return true;
    }

    pressedAt_ = lastPixel_ = pixel;
    if (hit->list) {
        scrollView_ = hit->node->findAbove<ScrollView>();
        // A touch that stops a fast fling is spent on that and must not press the row beneath it.
        if (scrollView_->grab()) return true;
        // A row that has only just come into view may still be dragged with its list.
        if (!guard_.allows(pixel, hit, now)) return true;
    }
    // A plain panel or a disabled button still swallows the press, which goes on to no collider.
    if (Button* button = hit->node->find<Button>(); button && button->interactable) {
        button_ = button;
        button->setHeld(true);
    }
    return true;
}

void PointerRouter::pressCollider(Vec2 pixel) {
    const Vec2 point = Camera::main(world_).screenToWorld(pixel);
    Ref<Node> pressed;
    world_.forEach<Collider>([&](Collider& collider) {
        const auto* circle = dynamic_cast<CircleCollider*>(&collider);
        if (pressed || !circle || circle->isTrigger) return;
        // The larger radius counts: 0.3 with a press radius of 0.5 reaches 0.5. Where circles
        // overlap, the first one visited wins, not the nearest.
        const float reach = std::max(circle->worldRadius(), circle->pressRadius);
        if (glm::distance(point, Vec2{circle->transform().position()}) <= reach) pressed = circle->node();
    });
    // Scripts run after the walk, so whatever they change does not disturb it.
    if (pressed) tellScripts(*pressed, [](Script& script) { script.onPress(); });
}

void PointerRouter::follow(Vec2 pixel) {
    // Once set, it stays set even if the pointer comes back. At 160 dpi the slop is 8 pixels in a
    // list and 32 elsewhere.
    dragging_ |= glm::distance(pixel, pressedAt_) >
                 (scrollView_ ? kTapSlop : kSwipeSlop) * world_.platform().screen->dpi;
    if (dragging_ && scrollView_) scrollView_->drag(pixel.y - lastPixel_.y);
    // Updated before the slop is passed too, so a list starts from the latest step instead of
    // jumping the whole way.
    lastPixel_ = pixel;
    if (button_) button_->setHeld(!dragging_ && buttonAt(pixel) == button_.get());
}

void PointerRouter::release(Vec2 pixel) {
    // Read before `cancel`, which clears both `dragging_` and `button_`. Cancelling first also
    // means that a click's handler finds no press under way.
    Button* clicked = dragging_ ? nullptr : button_.get();
    cancel();
    if (clicked && clicked->interactable && buttonAt(pixel) == clicked) clicked->click();
}

Button* PointerRouter::buttonAt(Vec2 pixel) const {
    const Node* element = elementAt(world_, pixel);
    // Looks at the topmost element alone, so anything lying over a button that takes presses hides
    // it, its own children included.
    return element ? element->find<Button>() : nullptr;
}

}  // namespace zorbel
