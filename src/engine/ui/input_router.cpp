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

    // Every question about this frame's press is put to one view: the interface as the scripts that ran
    // before it left it.
    if (input.pressed || press_ == Press::Taken || press_ == Press::TapWithheld) pressTargets(world_, view_);
    if (input.pressed) press_ = press(input.pointer, blocked);
    if (press_ == Press::TapWithheld) letThrough(input);
    // What has come under the finger since the press began never saw it begin, and it is no press on that.
    // This is asked where the scripts would see the finger, once a withheld tap has been taken back to where
    // it went down.
    if (press_ == Press::Taken && (input.held || input.released) && !stillOwns(input.pointer)) {
        cancel();
        press_ = Press::Ignored;
    }
    if (press_ == Press::Ignored || press_ == Press::TapWithheld) {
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
    const Landing landing = land(targets, pixel, world_.time.preciseRealNow() + seconds);
    return landing.fate == Press::Taken && landing.acts;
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

InputRouter::Landing InputRouter::land(const std::vector<PressTarget>& targets, Vec2 pixel,
                                       double time) const {
    Landing landing{.target = targetAt(targets, pixel)};
    const PressTarget* hit = landing.target;
    if (!hit) landing.collider = colliderAt(pixel);
    const bool stood = guard_.allows(pixel, hit, time);
    if (stood) landing.control = hit ? hit->serial : landing.collider ? landing.collider->serial() : 0;
    // A control takes a tap only a moment after the press of the tap before on it, whether that one acted or
    // not and however long it was held, so that a hurried run of taps acts once and a steady one each time.
    const bool again = landing.control && std::ranges::any_of(recentTaps_, [&](const RecentTap& tap) {
                           return tap.control == landing.control && time - tap.time < kSettleSeconds;
                       });
    landing.acts = stood && !again;
    if (!hit) {
        landing.fate = landing.acts ? Press::Taken : Press::TapWithheld;
    } else if (!hit->list) {
        landing.fate = landing.acts ? Press::Taken : Press::Ignored;
    } else {
        // A list that has stood may be dragged, whatever its rows do within it; a row is chosen only once it
        // has stood as well.
        const auto view = std::ranges::find(targets, hit->list, &PressTarget::serial);
        const bool grips = view != targets.end() && guard_.allowsList(pixel, *view, time);
        landing.fate = grips ? Press::Taken : Press::Ignored;
        landing.acts &= grips;
    }
    return landing;
}

InputRouter::Press InputRouter::press(Vec2 pixel, bool blocked) {
    cancel();
    pressedAt_ = lastPixel_ = pixel;
    const double now = world_.time.preciseRealNow();
    shownAtPress_.clear();
    for (const PressTarget& target : view_) shownAtPress_.push_back(target.serial);

    const Landing landing = land(view_, pixel, now);
    // Acted or not, a tap holds the next one on its control back for a moment from here.
    std::erase_if(recentTaps_, [&](const RecentTap& tap) { return now - tap.time >= kSettleSeconds; });
    if (landing.control) recentTaps_.push_back({landing.control, now});
    if (blocked) return Press::Ignored;
    if (landing.fate != Press::Taken) return landing.fate;
    if (landing.collider) tellScripts(*landing.collider, [](Script& script) { script.onPress(); });

    const PressTarget* hit = landing.target;
    if (!hit) return Press::Taken;
    if (hit->list) {
        scrollView_ = hit->node->findAbove<ScrollView>();
        // The finger that stops a fling chooses nothing.
        if (scrollView_->grab()) return Press::Taken;
    }
    if (Button* button = hit->node->find<Button>(); landing.acts && button && button->interactable) {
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

bool InputRouter::stillOwns(Vec2 pixel) const {
    const auto shown = [&](std::uint64_t serial) {
        return std::ranges::find(shownAtPress_, serial) != shownAtPress_.end();
    };
    // A row that a drag brings into view belongs to the list that was there.
    const PressTarget* now = targetAt(view_, pixel);
    return !now || shown(now->serial) || (now->list && shown(now->list));
}

void InputRouter::letThrough(InputState& input) {
    if (!input.held || glm::distance(input.pointer, pressedAt_) <= kTapSlop * world_.platform().screen->dpi)
        return;
    // The swipe begins where the finger went down, and catches up with it in the next frame, so that even a
    // flick of two frames draws all of its length.
    press_ = Press::Taken;
    dragging_ = true;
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
}

Button* InputRouter::buttonAt(Vec2 pixel) const {
    const Node* element = elementAt(world_, pixel);
    return element ? element->find<Button>() : nullptr;
}

}  // namespace zorbel
