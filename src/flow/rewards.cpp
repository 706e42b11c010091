/*
 * Trades a watched video for diamonds, and pays and displays rewards. The button starts the video
 * and then polls the ad manager's flags; after a complete viewing it activates the adder's node
 * and hands it the level's reward. The adder pays in its next frame, animates the amount after a
 * delay, and finally refreshes the balance and deactivates its node.
 */
#include "flow/rewards.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kSecondsBeforeShowing = 1;

}  // namespace

void addingDiamondReward::playTheAdRewardDiamonds(int rewardAmount) {
    // A video's reward and the bonus can fall due in the same frame, before the first has been paid.
    if (std::exchange(iPlayedTheRewardAnimation, false)) amount = 0;
    // Rewards of 20 and 5 before the next frame are paid together as 25. Once a payment has been
    // made, the sum starts again from 0, so nothing is paid twice.
    amount += rewardAmount;
}

void addingDiamondReward::onFrame() {
    if (!iPlayedTheRewardAnimation) {
        iPlayedTheRewardAnimation = true;
        RewardVideoDiamonAmount->text = "+" + std::to_string(amount);
        hide();
        startRoutine(playAnimWithDelay(kSecondsBeforeShowing));
        // Paid and saved before the animation starts, so the balance does not depend on the
        // animation reaching its end.
        game().addDiamonds(amount);
        game().Save();
    }
    if (!animat->inState(states::kDone)) return;

    generalDiamonAmount->setNumber(game().diamonds);
    hide();
    node().setActive(false);
}

Routine addingDiamondReward::playAnimWithDelay(float delay) {
    co_await seconds(delay);
    animat->setEnabled(true);
}

void addingDiamondReward::hide() {
    RewardVideoDiamonAmount->color.a = node().get<Graphic>().color.a = 0;
    animat->setEnabled(false);
    // Takes the animator out of its end state, which would otherwise hide the next reward as soon
    // as it is paid.
    animat->restart();
}

void videoDiamond::videoDiamondWasPressed() {
    AdManager::Instance->showRewardVideo();
    iStartedTheDiamondReward = true;
}

void videoDiamond::onFrame() {
    if (!iStartedTheDiamondReward) return;

    AdManager& ads = *AdManager::Instance;
    if (ads.rewardVideoAdShowStarted && ads.rewardVideoWasWatchedCompletely) {
        actuallyDoingTheReward->setActive(true);
        actuallyDoingTheReward->get<addingDiamondReward>().playTheAdRewardDiamonds(
            level().endOfLevelAdReward);
        // Flags left standing would pay the next press before its video had been watched.
        ads.clearRewardVideoFlags();
        ads.RequestRewardedVideo();
    } else if (!ads.rewardVideoWasNOTWatchedCompletely) {
        return;
    }
    // Also after an early close, which would otherwise withdraw the next offer the moment it shows.
    iStartedTheDiamondReward = false;
    node().setActive(false);
}

void rewardDiamondAmount::onStart() {
    node().get<Text>().setNumber(level().endOfLevelAdReward);
}

void diamondsTB::onStart() {
    node().get<Text>().setNumber(game().diamonds);
}

}  // namespace zorbel
