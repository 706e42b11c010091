#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class UiRect;

/// A list panel's message. Its node has a text below it and an animator that ends in "Idle", at which it
/// hides. It also hides when its panel closes.
class MessageDialog final : public Script {
public:
    /// Shows a message for its full time, in the half of the screen that leaves the pressed row in view.
    void show(std::string message, const UiRect& pressedRow);
    void dismiss() { node().setActive(false); }

private:
    void onFrame() override;
    void onDisable() override { dismiss(); }
};

}  // namespace zorbel
