#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Text;

/// The bool of the gift panel's animator that plays its closing, which ends in "Idle".
inline constexpr std::string_view kCloseGift = "heClickedSomewhere";

/// Offers diamonds on the first menu visit of every day but the player's first.
class giftPanel final : public Script {
public:
    static constexpr int dailyReward = 20;

    /// Hidden until the gift is offered. A press outside its rectangle, or the back key, turns the gift down.
    Ref<Node> myGiftPanel;
    /// Its animator is disabled until the gift is taken, and ends in "Idle".
    Ref<Node> dailyDiamond;
    Ref<Text> panelTitle;
    /// The gift waits while this is open: a tap that answers it would turn the gift down.
    Ref<Node> privacyPanel;

    void takeGiftBtnPressed();
    Routine presentThePresent();

private:
    void onStart() override;
    void onFrame() override;

    bool heTookIt = false;
};

}  // namespace zorbel
