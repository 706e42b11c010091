#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Dresses the menu's Zorbel, on which it sits, in the active skin and at the current graphics level.
class setSkinMainMenu final : public Script {
public:
    /// The rays and motes around the Zorbel, which take the skin's colour too.
    Ref<Node> halo;

    void activateSkinMainMenu();

private:
    void onCreate() override { activateSkinMainMenu(); }
};

}  // namespace zorbel
