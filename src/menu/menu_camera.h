#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class RowLayout;
class UiRect;
class LevelStartFade;
class menuFadeInOut;

/// On the menu's camera. It lays out the title screen, asks for consent when none is stored, and lets the
/// back key quit. It comes before the panels in the scene, so that a key press which finds one open never
/// quits as well. The key waits for the title to come out of the dark, and never quits from under the gift or
/// while a level is being started.
class menuCameraScript final : public Script {
public:
    Ref<UiRect> myMainCanvas;
    /// Carries the mainMenuSafeAreaPanel.
    Ref<Node> Zorbel;
    /// The title items, which shrink with the safe area.
    Ref<Node> tapToStart, tapAnyWhereBtn, titleObject, modes;
    Ref<UiRect> theGiftPanel;
    Ref<menuFadeInOut> menuFade;
    Ref<LevelStartFade> levelStart;
    Ref<UiRect> bottomBtnPanel;
    Ref<RowLayout> bottomButtonPanelHLayoutGroup;
    /// The privacy panel, and the gear button that opens it.
    Ref<Node> GDPRPanel, GDPRButton;

private:
    void onStart() override;
    void onFrame() override;

    void layOutBottomBar();
    void capGiftPanel();
    void scaleToSafeArea();
    void askForConsent();
};

}  // namespace zorbel
