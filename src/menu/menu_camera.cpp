/*
 * Prepares the title screen once at the start and then watches for the back key. The start steps
 * lay out the bottom bar, cap the gift panel, shrink the title to the safe area and open the
 * privacy panel if consent is missing. scaleToSafeArea() relies on mainMenuSafeAreaPanel having
 * measured the screen in its onCreate().
 */
#include "menu/menu_camera.h"

#include "engine/render/camera.h"
#include "engine/ui/layouts.h"
#include "menu/level_start_fade.h"
#include "menu/menu_fade.h"
#include "menu/menu_holder.h"
#include "menu/safe_area_panel.h"
#include "services/ad_manager.h"
#include "services/privacy_panel.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// The bar's insets and spacing, as fractions of the width that its buttons leave free.
constexpr float kBarInset = 0.122f;
constexpr float kBarSpacing = 0.081f;
/// In percent of the canvas's width.
constexpr float kWidestGiftPanel = 86;

}  // namespace

void menuCameraScript::onStart() {
    AdManager::Instance->hideBanner();
    game().calculateZorbelProgress();
    layOutBottomBar();
    capGiftPanel();
    scaleToSafeArea();
    askForConsent();
}

void menuCameraScript::onFrame() {
    const bool covered = menu().thereIsAPanelOnTheScreen || theGiftPanel->node().active() ||
                         menuFade->fadingIn() || levelStart->imLoadingNextLevel();
    if (!input().back || covered) return;
    log("The Escape key was pressed in the Main Menu. Exiting the app.");
    world().quit();
}

void menuCameraScript::layOutBottomBar() {
    // What remains after the buttons are subtracted is shared out as insets and spacing. The
    // widths are multiplied by the local scale, since a scaled button covers more or less than its
    // own width.
    float free = bottomBtnPanel->width();
    for (const Node* button : world().findAll(tags::kMenuBarButton))
        free -= std::floor(button->transform().localScale.x * button->get<UiRect>().width());

    // With 600 units free, each inset is 73 and the spacing 48, both rounded down.
    RowLayout& row = *bottomButtonPanelHLayoutGroup;
    row.padding.left = row.padding.right = std::floor(free * kBarInset);
    row.spacing = std::floor(free * kBarSpacing);
}

void menuCameraScript::capGiftPanel() {
    const float percent = theGiftPanel->width() * 100 / myMainCanvas->width();
    debugLog("Before modifying it, the gift panel is {}% of the screen width", percent);
    // On a canvas 1000 wide, a panel of 900 is 90% and gets cut to 860, while one of 800 stays as
    // it is.
    if (percent > kWidestGiftPanel) theGiftPanel->setWidth(myMainCanvas->width() * kWidestGiftPanel / 100);
}

void menuCameraScript::scaleToSafeArea() {
    const auto& fitter = Zorbel->get<mainMenuSafeAreaPanel>();
    if (!fitter.UIScaledBecauseOfSafeArea()) {
        debugLog("menuCameraScript: mainMenuSafeAreaPanel has not modified dimensions, not adjusting the UI");
        return;
    }
    const float scaleFactor = fitter.UIScaleFactorBecauseOfSafeArea();
    for (const auto& item : {tapToStart, tapAnyWhereBtn, titleObject, modes})
        item->transform().localScale *= scaleFactor;
    // A larger half height makes the camera see more, so the scene is drawn smaller, in step with
    // the title items. At a factor of 0.8, a half height of 5 becomes 6.25.
    node().get<Camera>().halfHeight /= scaleFactor;
}

void menuCameraScript::askForConsent() {
    if (game().heAgreedWithPrivacy) return GDPRPanel->setActive(false);
    log("The game started at {} and the player was found to not have agreed with EULA, the Privacy "
        "Policy and the Terms and Conditions. Opening the GDPR Panel now for this.",
        dateAndTimeText(platform().clock->now()));
    // The panel is opened through its gear button's handler and not activated directly here.
    GDPRButton->get<gear_control>().gearWasPressed();
}

}  // namespace zorbel
