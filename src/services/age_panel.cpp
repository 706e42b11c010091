/*
 * Applies the player's answer about age to the game's state and to the two consent toggles. One
 * answer unlocks the toggles; the other locks them and withdraws both consents. Each saves and
 * then closes the panel.
 */
#include "services/age_panel.h"

#include "engine/ui/button.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr Color kLockedGrey{0.388f, 0.388f, 0.388f, 1};

}  // namespace

void playerAgePanelYesBtn::yesBtnPressed() {
    game().playerIsBelowAge16 = false;
    for (Toggle* toggle : {&*allowPersonalizedAdsToggle, &*allowAnalyticsToggle}) {
        toggle->node().setActive(true);
        toggle->interactable = true;
        toggle->normalColor = kWhite;
    }
    game().Save();
    playerAgePanel->setActive(false);
}

void playerAgePanelNoBtn::noBtnPressed() {
    game().playerIsBelowAge16 = true;
    for (Toggle* toggle : {&*allowPersonalizedAdsToggle, &*allowAnalyticsToggle}) {
        toggle->interactable = false;
        toggle->normalColor = kLockedGrey;
        toggle->isOn = false;
    }
    // Both consents are withdrawn before the analytics update and the restart below, because the
    // ad manager's set-up reads the personalisation and age values from the game.
    game().personalizedAds = false;
    game().collectAnalytics = false;
    game().enableDisableAllAnalyticsComponents();
    AdManager::Instance->reStartTheAdManager();
    game().Save();
    playerAgePanel->setActive(false);
}

}  // namespace zorbel
