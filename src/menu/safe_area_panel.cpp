/*
 * Measures the safe area at creation and fits the panels and list viewports to it. Screen
 * measurements are in pixels and are turned into canvas units before a panel is placed. The scaled
 * flag and the factor are kept for menuCameraScript, which reads them in its onStart().
 */
#include "menu/safe_area_panel.h"

#include "engine/ui/ui_rect.h"
#include "platform/screen.h"
#include "state/singleton.h"

namespace zorbel {

void mainMenuSafeAreaPanel::onCreate() {
    Screen& screen = *platform().screen;
    screen.fullScreen = true;

    const Rect& safe = screen.safeArea;
    // Heights run upwards from the bottom edge, so an uncovered screen has its safe top at the
    // full height and its safe bottom at 0.
    const bool thereIsNotchOnTop = safe.top() != screen.size.y;
    const bool thereIsNotSafeAreaOnBottom = safe.bottom() != 0;
    theUIScaledBecauseOfSafeArea = thereIsNotchOnTop || thereIsNotSafeAreaOnBottom;
    // A safe height of 1800 on a screen of 2000 gives 0.9; strips at the sides do not count.
    uiScaleFactor = safe.size.y / screen.size.y;
    logMeasurements(thereIsNotchOnTop, thereIsNotSafeAreaOnBottom);

    const float pixelsPerUnit = myWholeCanvas->scaleFactor();
    const Rect area{safe.origin / pixelsPerUnit, safe.size / pixelsPerUnit};
    for (const auto& panel : {safeAreaPanel, gdprPanel, shopPanel, modesPanel, levelsPanel})
        positionThisPanel(*panel, area);
    for (const auto& viewport : {ShopViewport, ModesViewport, LevelsViewport})
        viewport->setWidth(area.size.x);
}

void mainMenuSafeAreaPanel::positionThisPanel(UiRect& thisPanel, const Rect& area) const {
    thisPanel.setSize(area.size);
    // The position is relative to the anchor. On a canvas of 500 by 1000 anchored at (0.5, 1), an
    // area centred at (250, 450) gives (0, -550).
    thisPanel.anchoredPosition = area.center() - myWholeCanvas->size() * thisPanel.anchorMin;
}

void mainMenuSafeAreaPanel::logMeasurements(bool thereIsNotchOnTop, bool thereIsNotSafeAreaOnBottom) const {
    const Screen& screen = *platform().screen;
    const Rect& safe = screen.safeArea;
    debugLog("mainMenuSafeAreaPanel: safe area {} x {}, screen {} x {}, the whole screen: {}", safe.size.x,
             safe.size.y, screen.size.x, screen.size.y, safe.size == screen.size);
    debugLog("mainMenuSafeAreaPanel: centre ({}, {}), top {}, bottom {}, right {}, left {}", safe.center().x,
             safe.center().y, safe.top(), safe.bottom(), safe.right(), safe.left());
    debugLog("screenLayoutManager: notch on top: {}, strip at the bottom: {}", thereIsNotchOnTop,
             thereIsNotSafeAreaOnBottom);
    debugLog("screenLayoutManager: canvas height {}, scale factor {}", myWholeCanvas->height(),
             myWholeCanvas->scaleFactor());
}

}  // namespace zorbel
