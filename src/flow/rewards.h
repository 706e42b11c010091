#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Animator;
class Text;

/// Pays a reward at once, and shows it a second later. It sits on an image, whose node rests inactive.
class addingDiamondReward final : public Script {
public:
    /// Disabled at first. It fades the image and the amount in, and ends in the state "iamdone".
    Ref<Animator> animat;
    /// The displays of the amount and of the balance.
    Ref<Text> RewardVideoDiamonAmount, generalDiamonAmount;

    /// Pays that many diamonds in its next frame. The caller activates its node first.
    void playTheAdRewardDiamonds(int rewardAmount);

private:
    void onFrame() override;
    Routine playAnimWithDelay(float delay);
    /// Makes the image and the amount invisible, and stops the animation at its start.
    void hide();

    bool iPlayedTheRewardAnimation = false;
    int amount = 0;
};

/// The complete panel's button that trades a watched video for diamonds.
class videoDiamond final : public Script {
public:
    /// Carries the reward adder.
    Ref<Node> actuallyDoingTheReward;

    void videoDiamondWasPressed();

private:
    void onFrame() override;

    bool iStartedTheDiamondReward = false;
};

/// Writes the video's reward into its text when it starts.
class rewardDiamondAmount final : public Script {
private:
    void onStart() override;
};

/// Writes the balance into its text when it starts.
class diamondsTB : public Script {
private:
    void onStart() override;
};

/// The second introduction's balance needs nothing of its own.
class diamondsTB2IntroLvl final : public diamondsTB {};

}  // namespace zorbel
