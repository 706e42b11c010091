#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class LevelStartFade;

/// The bool of the menu Zorbel's animator that plays its answer to a tap.
inline constexpr std::string_view kZorbelClick = "click";

/// The full-screen button that continues with the level the player last reached. The audio source beside it
/// holds the tap's sound.
class tapToStartButton final : public Script {
public:
    Ref<LevelStartFade> endOfLevelPanel;
    Ref<Node> theZorbel;
    Ref<Node> tapToStartTextUnderZorbel;

    void tap_anywhere_pressed();
    /// Whether that level may be played in the active skin. If not, it sounds the refusal and stirs the text.
    bool HeHasTheCorrectSkinActivated();
    void playScaleSound();
};

/// The blinking line under the Zorbel: "Tap to start", or the skin that is needed first. The animator beside
/// it is off, except while it draws attention to a refusal, which ends in "Idle".
class tap_to_start_fade final : public Script {
private:
    void onStart() override;
    void onFrame() override;
    void blink();

    float initialFontSize = 0;
    float alpha = 1;
    bool goingToBlack = true;
};

}  // namespace zorbel
