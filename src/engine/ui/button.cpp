/*
 * Eases the look of buttons and toggles towards their state each frame, and passes clicks on to
 * onClick.
 */
#include "engine/ui/button.h"

#include <algorithm>

namespace zorbel {
namespace {

/// Moves a value towards 1 or 0, the whole way in `duration` seconds.
float glide(float value, bool up, float seconds, float duration) {
    return std::clamp(value + (up ? seconds : -seconds) / duration, 0.0f, 1.0f);
}

}  // namespace

void Button::click() {
    if (onClick) onClick();
}

void Button::advance(float seconds) {
    // Sinks in 0.04 seconds but rises in 0.12.
    pressure_ = glide(pressure_, held_ && interactable, seconds, held_ ? 0.04f : 0.12f);
}

// Otherwise a button hidden while held would come back pressed.
void Button::onDisable() {
    held_ = false;
    pressure_ = 0;
}

void Toggle::click() {
    // Flipped first, so onClick reads the new state.
    isOn = !isOn;
    Button::click();
}

void Toggle::advance(float seconds) {
    Button::advance(seconds);
    shown_ = glide(shown_, isOn, seconds, 0.12f);
    if (show) show(shown_);
}

}  // namespace zorbel
