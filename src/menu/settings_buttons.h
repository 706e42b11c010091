#pragma once

#include <string>

#include "engine/scene/script.h"

namespace zorbel {

/// Switches between high and low graphics. Its node's first child holds its label.
class graphicsButton final : public Script {
public:
    /// The menu's Zorbel, which carries the setSkinMainMenu.
    Ref<Node> zorbel;

    void graphicsButtonClick();
    void makeGraphicsHigh();
    void makeGraphicsLow();

private:
    void onStart() override;
    void apply(int quality, std::string_view label, Color labelColor);
};

/// Steps through music and effects, effects only, and silence. The image below its node shows which.
class sound_btn_pressed final : public Script {
public:
    /// The names of the three pictures.
    std::string mySoundOnSprite, mySoundOffSprite, mySoundFXSprite;

    void soundBtnClick();

private:
    void onStart() override { showSetting(); }
    void showSetting();
};

}  // namespace zorbel
