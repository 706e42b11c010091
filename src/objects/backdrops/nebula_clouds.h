#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// A cloud that drifts along the nebula's axis until its animator reaches "Idle". It is a child of the
/// backdrop.
class cloudNebula2 final : public Script {
private:
    void onStart() override;
    void onFrame() override;

    /// Its drift in one reference frame, in world units.
    Vec2 step;
};

/// A cloud that fades in while it swells to twenty times its sprite's size, and then vanishes.
class cloudNebula1 final : public Script {
private:
    void onStart() override;

    Routine fadeIn(float initialAlpha);
    Routine growThenVanish();
};

}  // namespace zorbel
