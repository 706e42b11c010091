/*
 * Runs the consent dialogue from the gear button to the closed panel or the quit. The agree and
 * disagree buttons both go through storeAnswer, which applies and saves the choice. Agreeing only
 * starts the slide-out; onFrame closes the panel once the animator is idle.
 */
#include "services/privacy_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Stores the player's answer, and has the ad networks and the analytics service follow it.
void storeAnswer(bool agreed, bool personalizedAds, bool analytics) {
    // Each consent is set before the call that acts on it, and the whole answer before Save writes
    // it.
    game().personalizedAds = personalizedAds;
    AdManager::Instance->reStartTheAdManager();
    game().collectAnalytics = analytics;
    game().applyAnalyticsConsent();
    game().heAgreedWithPrivacy = agreed;
    game().Save();
    game().playClick();
}

}  // namespace

void gear_control::gearWasPressed() {
    game().playClick();
    gearPanel->setActive(true);
}

void gearPanel::onEnable() {
    tapAnywhereButton->setActive(false);
    setPanelOnScreen(true);
    // Saved at once, so leaving the game with the panel open counts as no agreement.
    game().heAgreedWithPrivacy = false;
    game().Save();

    // Kept once from the scene's text, so that showing the panel again rebuilds the greeting
    // instead of adding a second id line.
    if (!greeting_) greeting_ = heyText->text;
    if (const std::string id = deviceID(); !id.empty()) heyText->text = *greeting_ + "\nIDA: " + id;
    playerAgePanel->setActive(true);
}

void gearPanel::onDisable() {
    // With the modes panel open, the flag and the tap button stay as they are.
    if (modesPanel->active()) return;
    setPanelOnScreen(false);
    tapAnywhereButton->setActive(true);
}

void iAgreeWithPrivacy::iAgreeWithPrivacyPolicyBtnPressed() {
    storeAnswer(true, allowPersonalizedAdsToggle->isOn, allowAnalyticsToggle->isOn);
    upperGDPRPanelScrollbar->setValue(1);
    debugLog(
        "Since the player agreed with the EULA, Terms and Conditions and Privacy Policy, I'm closing the "
        "gearPanel, date&time:{}",
        dateAndTimeText(platform().clock->now()));
    gearPanel->get<Animator>().setBool("slide_out", true);
    iStartedSlidingOut = true;
}

void iAgreeWithPrivacy::onFrame() {
    // The flag limits this to a slide-out begun by the button, and is cleared so that the closing
    // runs once.
    if (iStartedSlidingOut && gearPanel->get<Animator>().inState(states::kIdle)) {
        iStartedSlidingOut = false;
        gearPanel->get<zorbel::gearPanel>().setPanelOnScreen(false);
        gearPanel->setActive(false);
    }
    if (input().back) log("You pressed Escape in the Gear Panel");
}

void iDontAgreeWithPrivacyBTN::iDontAgreeWithPrivacyBTNPressed() {
    storeAnswer(false, false, false);
    debugLog(
        "Since the player doesn't agree with the EULA, Terms and Conditions and Privacy Policy, I'm closing "
        "the game, date&time:{}",
        dateAndTimeText(platform().clock->now()));
    world().quit();
}

void allowPersonalizedAdsToggle::onStart() {
    node().get<Toggle>().isOn = game().personalizedAds;
}

void allowAnalyticsToggle::onStart() {
    node().get<Toggle>().isOn = game().collectAnalytics;
}

void GDPRPanelScrollbar::onEnable() {
    node().get<Scrollbar>().setValue(1);
}

}  // namespace zorbel
