#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace zorbel {
namespace {

/// How quickly a fling dies away, and how quickly content pulled past its end springs back, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
/// The part of a drag that content past its end still follows.
constexpr float kGive = 0.35f;
/// Canvas units for each notch of the wheel.
constexpr float kWheelStep = 160;
/// Canvas units a second above which a touch means "stop".
constexpr float kFlingSpeed = 200;

}  // namespace

float ScrollView::range() const {
    return std::max(content->height() - node().get<UiRect>().height(), 0.0f);
}

float ScrollView::value() const {
    return range() > 0 ? 1 - std::clamp(offset_ / range(), 0.0f, 1.0f) : 1;
}

void ScrollView::setValue(float value) {
    content->anchoredPosition.y = offset_ = (1 - std::clamp(value, 0.0f, 1.0f)) * range();
    velocity_ = 0;
}

float ScrollView::visibleFraction() const {
    return range() > 0 ? 1 - range() / content->height() : 1;
}

bool ScrollView::grab() {
    held_ = true;
    return std::abs(std::exchange(velocity_, 0)) > kFlingSpeed;
}

void ScrollView::drag(float pixels) {
    const float scale = node().get<UiRect>().toScreen().scale();
    if (scale > 0) dragged_ += pixels / scale;
}

void ScrollView::turnWheel(float notches) {
    offset_ = std::clamp(offset_ - notches * kWheelStep, 0.0f, range());
    velocity_ = 0;
}

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    const float overshoot = offset_ - std::clamp(offset_, 0.0f, range());
    if (held_) {
        const float moved = std::exchange(dragged_, 0) * (overshoot == 0 ? 1 : kGive);
        offset_ += moved;
        velocity_ = glm::mix(velocity_, moved / seconds, 1 - std::exp(-25 * seconds));
    } else {
        velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
        if (std::abs(velocity_) < 5) velocity_ = 0;
        offset_ += velocity_ * seconds - overshoot * (1 - std::exp(-kSpring * seconds));
    }
    content->anchoredPosition.y = offset_;
}

void ScrollView::onDisable() {
    held_ = false;
    velocity_ = dragged_ = 0;
}

void Scrollbar::advance(float) {
    const float length = std::max(view->visibleFraction(), 0.08f);
    handle->anchorMin.y = value() * (1 - length);
    handle->anchorMax.y = handle->anchorMin.y + length;
    handle->node().setActive(length < 1);
}

}  // namespace zorbel
