#pragma once

#include "engine/scene/script.h"

/// The level's overlays that take themselves away. Each watches the animator on its own node.
namespace zorbel {

/// Hides its node once the animator is in "Idle".
class variousTutorials final : public Script {
    void onFrame() override;
};

/// The bubble of an aid. Hides its node once the animator is in "Idle1" or "Idle2".
class slowAndGarbageTutorial final : public Script {
    void onFrame() override;
};

/// The hint bubble. Once the animator is in "Idle", its parent goes back to where it belongs and is hidden.
class basicTutorial final : public Script {
public:
    /// The parent's local position.
    Vec3 initialPosition;

private:
    void onFrame() override;
};

/// Writes the level's number into its node's text, starts the animator, and hides once that is in "Idle".
class levelAnnouncer final : public Script {
    void onStart() override;
    void onFrame() override;
};

}  // namespace zorbel
