/*
 * Shows a run's reflections turning into diamonds and adds those to the balance.
 * convertBouncesToDiamonds() merely arms a converter; the frames that follow show the gain and
 * start its animation, count the reflections down, and reveal the new balance when the animation
 * ends. The three flags in the base class record how far this has come, so that the one-off steps
 * do not repeat with onFrame().
 */
#include "flow/level_diamonds.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "flow/diamond_gain.h"
#include "flow/rewards.h"
#include "levels/level_state.h"
#include "state/singleton.h"
#include "state/text.h"

namespace zorbel {
namespace {

constexpr float kSecondsPerCount = 0.1f;

int numberIn(const Text& display) {
    return parseInt(display.text).value_or(0);
}

}  // namespace

void DiamondConverter::showGain(int gain) {
    node().get<Text>().text = "+" + std::to_string(gain);
    iPlayedTheConversionAnimation = true;
    animat->setEnabled(true);
}

bool DiamondConverter::animationIsDone() const {
    return animat->inState(states::kDone);
}

void DiamondConverter::showBalance() {
    myDiamondsTextBox->setNumber(game().diamonds);
    myDiamondsTextBox->color.a = 1;
}

bool DiamondConverter::countDown() {
    int count = numberIn(*nrReflections);
    if (count <= 0) return true;

    timeSinceLastCountdown += frameTime();
    // At most one count goes per frame and surplus time is dropped, so 30 reflections take at
    // least 3 s.
    if (timeSinceLastCountdown >= kSecondsPerCount) {
        nrReflections->setNumber(--count);
        timeSinceLastCountdown = 0;
    }
    return count == 0;
}

void addingLevelDiamonds::convertBouncesToDiamonds() {
    node().setActive(true);
    myTurnToWork = true;
    iPlayedTheConversionAnimation = false;
}

void addingLevelDiamonds::onFrame() {
    if (!myTurnToWork) return;
    if (!iPlayedTheConversionAnimation) computeGain();
    if (animationIsDone()) showBalance();
    if (!IalreadyAddedTheDiamonds) pay();

    // countDown() stands first because && would otherwise skip it, and the display would not move
    // until the animation ended. Clearing the flags lets a later completion pay again.
    if (countDown() && animationIsDone()) {
        IalreadyAddedTheDiamonds = myTurnToWork = false;
        node().setActive(false);
    }
}

void addingLevelDiamonds::computeGain() {
    const int reflections = game().thisLevelReflections;
    const int speedChange = numberIn(*zeSpeedTextBox) - level().lvlStartingZeSpeed;
    diamondsGainedFromReflections = diamondGain(reflections, speedChange, game().doubleDiamondsEndOfLevel);
    showGain(diamondsGainedFromReflections);
    if (!level().keepPlayingThisLvlBtnPressed || reflections <= 0) return;

    const int bonus = keepPlayingBonus(diamondsGainedFromReflections);
    actuallyDoingTheReward->setActive(true);
    actuallyDoingTheReward->get<addingDiamondReward>().playTheAdRewardDiamonds(bonus);
    debugLog("I'm giving him a bonus of {}", bonus);
}

void addingLevelDiamonds::pay() {
    game().addDiamonds(diamondsGainedFromReflections);
    // With 5 collected at the first completion and 8 by the second, the second pays 3.
    game().addDiamonds(level().diamondsCollectedThisLevel - collectedAndPaid_);
    collectedAndPaid_ = level().diamondsCollectedThisLevel;
    game().Save();
    IalreadyAddedTheDiamonds = true;
}

void addingLevelDiamonds2IntroLvl::onFrame() {
    if (!myTurnToWork) return;
    if (!iPlayedTheConversionAnimation) showGain(reflectionBlocks(game().thisLevelReflections));
    // The exchange stands last so that it runs only once the animation is done. In front, it would
    // use up the flag in the first frame and nothing would be paid.
    if (animationIsDone() && !std::exchange(IalreadyAddedTheDiamonds, true)) {
        game().addDiamonds(reflectionBlocks(game().thisLevelReflections));
        showBalance();
        game().Save();
        log("I saved from the addingLevelDiamonds");
    }
    countDown();
}

}  // namespace zorbel
