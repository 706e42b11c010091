/*
 * Runs the two paid aids of a level, one slowing the Zorbel and the other clearing mirrors. Each
 * button takes its first price from the level state on start. A press is checked first; a refusal
 * plays a sound and leaves the price alone, while a success acts through SwipeTrail, saves the
 * game and doubles the price for the next use.
 */
#include "play/aid_buttons.h"

#include <fmt/format.h>

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "play/bubbles.h"
#include "play/swipe_trail.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

constexpr int priceMultiplier = 2;
constexpr int kLastLevelWithoutPulse = 9;
constexpr Color kGreyed = Color::hex("#888888");

}  // namespace

void greyAids(Node& slowButton, Node& garbageButton, bool greyed) {
    slowButton.get<slowBtn>().enableDisableSlow(greyed);
    garbageButton.get<garbageBtn>().enableDisableGarbage(greyed);
}

bool zorbelIsWaiting() {
    return level().canClickOnZorbel || game().pauseAfterRedoLast5;
}

void AidButton::onStart() {
    // A key without a readable number counts as level 0, which keeps the pulse off. Level 10 is
    // the first that can pulse.
    const int levelNumber = parseInt(keyCharacters(game().theLevel, 2, 2)).value_or(0);
    node().get<Animator>().setEnabled(levelNumber > kLastLevelWithoutPulse &&
                                      level().slowAndGarbageShouldPulsate);
}

void AidButton::setGreyed(bool greyed) {
    node().get<Button>().interactable = !greyed;
    displayedPrice->color = diamondSymbol->color = greyed ? kGreyed : kWhite;
}

void slowBtn::onStart() {
    AidButton::onStart();
    // The level state has started by now, so the shop's discount is in its price.
    setPrice(level().initialSlowPrice);
}

void slowBtn::setPrice(float price) {
    currentSlowPrice = price;
    displayedPrice->text = fmt::to_string(price);
}

void slowBtn::slowBtnPressed() {
    auto& mirrors = swipeTrailObject->get<SwipeTrail>();
    const int speedReduction = level().speedReductionInSlowBtn;
    if (!mirrors.possibleToSlowDown(speedReduction, currentSlowPrice))
        return soundManager::sound->playForbiddenSFX();

    // The current price is passed on before it is raised: a use at 7.5 sets the next price to 15.
    mirrors.slowDown(speedReduction, currentSlowPrice);
    game().Save();
    setPrice(currentSlowPrice * priceMultiplier);
    soundManager::sound->playSlowSFX();
}

void garbageBtn::onStart() {
    AidButton::onStart();
    setThisGarbagePriceAsCurrent(level().initialGarbagePrice);
}

void garbageBtn::setThisGarbagePriceAsCurrent(int newGarbagePrice) {
    currentGarbagePrice = newGarbagePrice;
    displayedPrice->setNumber(newGarbagePrice);
}

bool garbageBtn::isThereMirrorOnTheScreen() const {
    // The markers of a mirror that broke in this very frame are still there to be found.
    return std::ranges::any_of(world().findAll(tags::kMarker),
                               [](const Node* marker) { return !marker->doomed(); });
}

void garbageBtn::garbageBtnPressed() {
    debugLog("He pressed Garbage");
    // Waiting refuses with the sound alone, before any bubble is shown.
    if (zorbelIsWaiting()) return soundManager::sound->playForbiddenSFX();

    const bool noMirror = !isThereMirrorOnTheScreen();
    if (noMirror || game().diamonds < currentGarbagePrice) {
        // A missing mirror takes precedence as the reason, even when diamonds are short too.
        showRefusal(*garbageTutorial, *garbageTutorialSymbol, garbageTutorialSprite,
                    noMirror ? "No mirror\non the\nscreen"
                             : tooFewDiamondsText(static_cast<float>(currentGarbagePrice)));
        return soundManager::sound->playForbiddenSFX();
    }

    swipeTrailObject->get<SwipeTrail>().destroyAllMirrorsOnTheScreen();
    // Charge before doubling, and save after charging so that the saved balance includes it. With
    // 30 diamonds and a price of 20, 10 remain and the next use costs 40.
    game().addDiamonds(-currentGarbagePrice);
    myDiamondsTextBox->setNumber(game().diamonds);
    game().Save();
    setThisGarbagePriceAsCurrent(currentGarbagePrice * priceMultiplier);
    game().playClick();
}

}  // namespace zorbel
