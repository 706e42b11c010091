#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Slider;
class Text;

/// The button that completes the level for diamonds, and goes straight on to the next.
class skipLvlvBtn final : public Script {
public:
    /// Carries the dimmer.
    Ref<Node> myFader;
    Ref<Node> myCompletePanel;
    Ref<Slider> myProgressBar;
    /// The display of the balance.
    Ref<Text> myDiamondsTextBox;
    /// The mission box, in which a refusal is explained.
    Ref<Node> myZORBELStoryTextBox;

    /// Pays and skips, or refuses. Once it has been paid, further presses do nothing.
    void skipLvlBtnPressed();

private:
    void onEnable() override { hideAdvice(); }
    void onDisable() override { hideAdvice(); }

    void hideAdvice();
    void refuse();
    Routine skipLvlBtnPressedWithWaitIfNeeded();

    /// The refusal has been explained during this showing of the offer.
    bool iShowedMoneyAdvice = false;
};

}  // namespace zorbel
