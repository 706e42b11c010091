#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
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
    const InputState& input = world_.input;
    if (blocked || input.cancelled) return cancel();

    if (input.pressed) {
        press(input.pointer);
    } else if (input.held) {
        follow(input.pointer);
    } else if (input.released) {
        release(input.pointer);
    }

    if (input.wheel == 0) return;
    const Node* element = elementAt(world_, input.pointer);
    if (auto* view = element ? element->findAbove<ScrollView>() : nullptr) view->turnWheel(input.wheel);
}

void PointerRouter::cancel() {
    if (button_) button_->setHeld(false);
    if (scrollView_) scrollView_->letGo();
    button_ = nullptr;
    scrollView_ = nullptr;
    dragging_ = false;
}

void PointerRouter::press(Vec2 pixel) {
    cancel();
    const Node* element = elementAt(world_, pixel);
    if (!element) return pressCollider(pixel);

    pressedAt_ = lastPixel_ = pixel;
    scrollView_ = element->findAbove<ScrollView>();
    if (scrollView_ && scrollView_->grab()) return;
    if (Button* button = element->find<Button>(); button && button->interactable) {
        button_ = button;
        button->setHeld(true);
    }
}

void PointerRouter::pressCollider(Vec2 pixel) {
    const Vec2 point = Camera::main(world_).screenToWorld(pixel);
    Ref<Node> pressed;
    world_.forEach<Collider>([&](Collider& collider) {
        const auto* circle = dynamic_cast<CircleCollider*>(&collider);
        if (pressed || !circle || circle->isTrigger) return;
        const float reach = std::max(circle->worldRadius(), circle->pressRadius);
        if (glm::distance(point, Vec2{circle->transform().position()}) <= reach) pressed = circle->node();
    });
    if (pressed) tellScripts(*pressed, [](Script& script) { script.onPress(); });
}

void PointerRouter::follow(Vec2 pixel) {
    dragging_ |= glm::distance(pixel, pressedAt_) >
                 (scrollView_ ? kTapSlop : kSwipeSlop) * world_.platform().screen->dpi;
    if (dragging_ && scrollView_) scrollView_->drag(pixel.y - lastPixel_.y);
    lastPixel_ = pixel;
    if (button_) button_->setHeld(!dragging_ && buttonAt(pixel) == button_.get());
}

void PointerRouter::release(Vec2 pixel) {
    Button* clicked = dragging_ ? nullptr : button_.get();
    cancel();
    if (clicked && clicked->interactable && buttonAt(pixel) == clicked) clicked->click();
}

Button* PointerRouter::buttonAt(Vec2 pixel) const {
    const Node* element = elementAt(world_, pixel);
    return element ? element->find<Button>() : nullptr;
}

}  // namespace zorbel
