#include "engine/ui/input_router.h"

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

/// How far a press in a list, or one held back on the scene, may wander and still be a tap, in inches.
constexpr float kTapSlop = 0.05f;
/// The same anywhere else. A swipe that was meant for the play must not press a panel that opens under it.
constexpr float kSwipeSlop = 0.2f;
/// Beyond this share of black, a fade hides what lies beneath it.
constexpr float kDarkest = 0.5f;
/// How long the back key rests once it has acted: what it closes takes about the settle time to leave, and
/// what that uncovers must then stand for as long again. A back within the rest does nothing and starts it
/// over, so that a hurried run of backs acts once, however quick.
constexpr double kBackKeyRest = 2.0 * kSettleSeconds;

/// How much of the screen's light the overlay's fills take together.
float darkness(const Overlay& overlay) {
    float light = 1;
    for (const Color& fill : overlay.fills) light *= 1 - fill.a;
    return 1 - light;
}

}  // namespace

void InputRouter::route(bool blocked) {
    InputState& input = world_.input;
    if (input.back) {
        const double now = world_.time.preciseRealNow();
        const bool resting = now < backRestsUntil_;
        input.back = !resting && takesBack(now);
        if (resting || input.back) backRestsUntil_ = now + kBackKeyRest;
    }

    if (input.pressed) press_ = blocked ? Press::Refused : press(input.pointer);
    if (press_ == Press::HeldBack) letThrough(input);
    if (press_ == Press::Refused || press_ == Press::HeldBack) {
        if (input.released && tapped_) tappedAt_ = world_.time.preciseRealNow();
        if (!input.held) press_ = Press::None;
        input.held = input.pressed = input.released = input.touching = false;
    } else if (blocked || input.cancelled) {
        return cancel();
    } else if (input.held && !input.pressed) {
        follow(input.pointer);
    } else if (input.released) {
        release(input.pointer);
    }

    if (input.wheel == 0) return;
    const Node* element = elementAt(world_, input.pointer);
    if (auto* view = element ? element->findAbove<ScrollView>() : nullptr) view->turnWheel(input.wheel);
}

void InputRouter::cancel() {
    if (button_) button_->setHeld(false);
    if (scrollView_) scrollView_->letGo();
    button_ = nullptr;
    scrollView_ = nullptr;
    dragging_ = false;
}

void InputRouter::see(const Overlay& overlay) {
    guard_.see(world_, world_.time.preciseRealNow(), overlay.takesPresses || darkness(overlay) > kDarkest);
}

void InputRouter::seeNothing(bool backActed) {
    guard_.seeNothing(world_.time.preciseRealNow());
    if (backActed) backRestsUntil_ = world_.time.preciseRealNow() + kBackKeyRest;
}

bool InputRouter::wouldTake(Vec2 pixel, float seconds) const {
    const std::vector<PressTarget> targets = pressTargets(world_);
    const double time = world_.time.preciseRealNow() + seconds;
    const PressTarget* hit = targetAt(targets, pixel);
    if (!hit) return allowed(targets, pixel, time) && !justTapped(colliderAt(pixel), time);
    return allowed(targets, pixel, time) && (!hit->list || guard_.allows(pixel, hit, time));
}

bool InputRouter::wouldTakeBack(float seconds) const {
    const double time = world_.time.preciseRealNow() + seconds;
    return time >= backRestsUntil_ && takesBack(time);
}

bool InputRouter::takesBack(double time) const {
    // The key does what the element it lands on stands for, and nothing while that could not be pressed.
    const std::vector<PressTarget> targets = pressTargets(world_);
    const PressTarget* aim = backKeyTarget(targets);
    return (!aim || aim->answersBackKey) && guard_.allowsBack(aim, time);
}

bool InputRouter::allowed(const std::vector<PressTarget>& targets, Vec2 pixel, double time) const {
    const PressTarget* hit = targetAt(targets, pixel);
    if (!hit || !hit->list) return guard_.allows(pixel, hit, time);
    const auto view = std::ranges::find(targets, hit->list, &PressTarget::serial);
    return view != targets.end() && guard_.allowsList(pixel, *view, time);
}

InputRouter::Press InputRouter::press(Vec2 pixel) {
    cancel();
    pressedAt_ = lastPixel_ = pixel;
    const double now = world_.time.preciseRealNow();
    const std::vector<PressTarget> targets = pressTargets(world_);
    const PressTarget* hit = targetAt(targets, pixel);
    const bool allowed = this->allowed(targets, pixel, now);
    Node* collider = hit ? nullptr : colliderAt(pixel);
    const bool again = justTapped(collider, now);
    tapped_ = collider;
    tappedAt_ = now;
    if (!hit) {
        if (!allowed || again) return Press::HeldBack;
        if (collider) tellScripts(*collider, [](Script& script) { script.onPress(); });
        return Press::Taken;
    }
    if (!allowed) return Press::Refused;

    if (hit->list) {
        scrollView_ = hit->node->findAbove<ScrollView>();
        if (scrollView_->grab()) return Press::Taken;
        // A row that has only just come into view may still be dragged with its list.
        if (!guard_.allows(pixel, hit, now)) return Press::Taken;
    }
    if (Button* button = hit->node->find<Button>(); button && button->interactable) {
        button_ = button;
        button->setHeld(true);
    }
    return Press::Taken;
}

Node* InputRouter::colliderAt(Vec2 pixel) const {
    const Vec2 point = Camera::main(world_).screenToWorld(pixel);
    Node* pressed = nullptr;
    world_.forEach<Collider>([&](Collider& collider) {
        const auto* circle = dynamic_cast<CircleCollider*>(&collider);
        if (pressed || !circle || circle->isTrigger) return;
        const float reach = std::max(circle->worldRadius(), circle->pressRadius);
        if (glm::distance(point, Vec2{circle->transform().position()}) <= reach) pressed = &circle->node();
    });
    return pressed;
}

bool InputRouter::justTapped(const Node* collider, double time) const {
    return collider && tapped_.get() == collider && time - tappedAt_ < kSettleSeconds;
}

void InputRouter::letThrough(InputState& input) {
    if (!input.held || glm::distance(input.pointer, pressedAt_) <= kTapSlop * world_.platform().screen->dpi)
        return;
    // The swipe begins where the finger went down, and catches up with it in the next frame, so that even a
    // flick of two frames draws all of its length.
    press_ = Press::Taken;
    dragging_ = true;
    tapped_ = nullptr;
    input.pressed = true;
    input.pointer = lastPixel_ = pressedAt_;
}

void InputRouter::follow(Vec2 pixel) {
    dragging_ |= glm::distance(pixel, pressedAt_) >
                 (scrollView_ ? kTapSlop : kSwipeSlop) * world_.platform().screen->dpi;
    if (dragging_ && scrollView_) scrollView_->drag(pixel.y - lastPixel_.y);
    lastPixel_ = pixel;
    if (button_) button_->setHeld(!dragging_ && buttonAt(pixel) == button_.get());
}

void InputRouter::release(Vec2 pixel) {
    Button* clicked = dragging_ ? nullptr : button_.get();
    press_ = Press::None;
    cancel();
    if (clicked && clicked->interactable && buttonAt(pixel) == clicked) clicked->click();
    if (tapped_) tappedAt_ = world_.time.preciseRealNow();
}

Button* InputRouter::buttonAt(Vec2 pixel) const {
    const Node* element = elementAt(world_, pixel);
    return element ? element->find<Button>() : nullptr;
}

}  // namespace zorbel
