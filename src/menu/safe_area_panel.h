#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class UiCanvas;
class UiRect;

/// Fits the menu's panels into the part of the screen that no notch or system bar covers.
class mainMenuSafeAreaPanel final : public Script {
public:
    Ref<UiCanvas> myWholeCanvas;
    /// Each is anchored at the middle of the canvas's top edge, and pivots at its centre.
    Ref<UiRect> safeAreaPanel, gdprPanel, shopPanel, modesPanel, levelsPanel;
    Ref<UiRect> ShopViewport, ModesViewport, LevelsViewport;

    /// A notch or a bottom strip takes some of the screen's height.
    bool UIScaledBecauseOfSafeArea() const { return theUIScaledBecauseOfSafeArea; }
    /// The fraction of the screen's height that is left, and so the scale of the title items.
    float UIScaleFactorBecauseOfSafeArea() const { return uiScaleFactor; }

private:
    void onCreate() override;
    /// `area` is in canvas units, from the canvas's bottom-left corner.
    void positionThisPanel(UiRect& thisPanel, const Rect& area) const;
    void logMeasurements(bool thereIsNotchOnTop, bool thereIsNotSafeAreaOnBottom) const;

    bool theUIScaledBecauseOfSafeArea = false;
    float uiScaleFactor = 1;
};

}  // namespace zorbel
