#pragma once

#include <functional>

#include "engine/ui/widget.h"
#include "platform/color.h"

namespace zorbel {

/// Makes its node's rectangle pressable. It is clicked when a press on it also ends on it.
class Button : public Widget {
public:
    std::function<void()> onClick;
    /// A button that is not interactable still takes presses, and does nothing with them.
    bool interactable = true;
    /// Presses count over at least this height, in its own units, however flat it is drawn.
    float leastPressHeight = 0;
    /// It stands for the panel or screen it is on when the back key goes down: the key acts only once the
    /// frontmost such button has stood in plain view, as a press on it would.
    bool answersBackKey = false;

    /// These multiply the graphics of its own node.
    Color normalColor;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
    /// How small it is drawn, with its children, while it is held down.
    float pressedScale = 0.95f;

    /// Has a click call an operation of a component, for as long as that exists.
    template <class T, class Owner, class Result>
    void bind(T& target, Result (Owner::*operation)()) {
        onClick = [owner = Ref<Owner>{target}, operation] {
            if (owner) ((*owner).*operation)();
        };
    }

    Color tint() const {
        return interactable ? mix(normalColor, normalColor * pressedColor, pressure_) : disabledColor;
    }
    float drawnScale() const { return 1 + (pressedScale - 1) * pressure_; }

    // For the engine.
    void setHeld(bool held) { held_ = held; }
    virtual void click();
    void advance(float seconds) override;

private:
    void onDisable() override;

    bool held_ = false;
    /// From 0, at rest, to 1, fully pressed.
    float pressure_ = 0;
};

/// A button that each click switches on or off.
class Toggle final : public Button {
public:
    bool isOn = false;
    /// Called every frame with its look, which glides from 0, off, to 1, on.
    std::function<void(float)> show;

    void click() override;
    void advance(float seconds) override;

private:
    float shown_ = 0;
};

}  // namespace zorbel
