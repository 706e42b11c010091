#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class UiRect;

/// A list panel's message. Its node has a text below it and an animator that ends in "Idle", at which it
/// hides. It also hides at the next press, wherever that lands, and when its panel closes.
class MessageDialog final : public Script {
public:
    void setText(std::string message);
    /// Shows it where it leaves the pressed row, and the rows that follow, in view.
    void show(const UiRect& pressedRow);

private:
    void onFrame() override;
    void onDisable() override { node().setActive(false); }
};

}  // namespace zorbel
