#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// Has the main-menu track start again from silence, and fade in.
void restartMenuMusic();

/// Fades the menu in from black, and starts its music whenever the music machine is idle.
class menuFadeInOut final : public Script {
public:
    /// The title is still coming out of the dark.
    bool fadingIn() const { return imFadingIn; }

private:
    void onSceneLoaded() override;
    void onFrame() override;
    void onOverlay(Overlay& overlay) override;

    bool imFadingIn = false;
    /// The opacity of the black that lies over the screen.
    float alpha = 1;
};

}  // namespace zorbel
