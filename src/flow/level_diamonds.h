#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Animator;
class Text;

/// Turns a finished run's reflections into diamonds. It sits on the text that shows the gain.
class DiamondConverter : public Script {
public:
    /// The displays of the balance and of the reflections, which it counts down.
    Ref<Text> myDiamondsTextBox, nrReflections;
    /// Disabled at first; it ends in the state "iamdone".
    Ref<Animator> animat;

protected:
    DiamondConverter() = default;

    /// Writes the gain and starts the animation.
    void showGain(int gain);
    bool animationIsDone() const;
    void showBalance();
    /// Lets one frame of the countdown pass. True once the display is at 0.
    bool countDown();

    bool myTurnToWork = false;
    bool iPlayedTheConversionAnimation = false;
    bool IalreadyAddedTheDiamonds = false;

private:
    float timeSinceLastCountdown = 0;
};

/// The level's converter. It pays at once, and rests on an inactive node.
class addingLevelDiamonds final : public DiamondConverter {
public:
    /// Carries the reward adder, which pays the bonus for keeping on playing.
    Ref<Node> actuallyDoingTheReward;
    Ref<Text> zeSpeedTextBox;

    /// Pays for the reflections and for the diamonds collected, in its next frame.
    void convertBouncesToDiamonds();

private:
    void onFrame() override;
    void computeGain();
    void pay();

    int diamondsGainedFromReflections = 0;
    /// The collected diamonds that an earlier completion of this level has paid.
    int collectedAndPaid_ = 0;
};

/// The second introduction's converter. It pays once, when its animation ends, and stays active.
class addingLevelDiamonds2IntroLvl final : public DiamondConverter {
public:
    /// Calls after the first change nothing.
    void convertBouncesToDiamonds() { myTurnToWork = true; }

private:
    void onFrame() override;
};

}  // namespace zorbel
