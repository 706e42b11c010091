/*
 * Switches the graphics between two levels and the sound between three settings, saving and
 * applying the change at once. The graphics button also applies the stored level when it starts,
 * through the same apply() as a press.
 */
#include "menu/settings_buttons.h"

#include "audio/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_fade.h"
#include "menu/menu_skin.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr int kLow = 1;
constexpr int kHigh = 2;

}  // namespace

void graphicsButton::onStart() {
    game().graphicsQuality == kLow ? makeGraphicsLow() : makeGraphicsHigh();
}

void graphicsButton::graphicsButtonClick() {
    game().graphicsQuality == kHigh ? makeGraphicsLow() : makeGraphicsHigh();
}

void graphicsButton::makeGraphicsHigh() {
    apply(kHigh, "High ", Color::hex("#00FF18"));
}

void graphicsButton::makeGraphicsLow() {
    apply(kLow, "Low  ", Color::hex("#FFE500"));
}

void graphicsButton::apply(int quality, std::string_view label, Color labelColor) {
    // The level is stored before the skin is put on again, because the Zorbel is dressed at the
    // current graphics level.
    game().graphicsQuality = quality;
    Text& text = node().child(0).get<Text>();
    text.text = label;
    text.color = labelColor;
    game().Save();
    zorbel->get<setSkinMainMenu>().activateSkinMainMenu();
    game().applyFrameRate();
}

void sound_btn_pressed::soundBtnClick() {
    if (!world().splashFinished()) return;
    game().playClick();
    debugLog("Sound Button on click");

    // From silence, both flags turn on. With music on, a press leaves just the effects, and the
    // next one turns those off too. soundFXIsOn is worked out first because it needs the old
    // soundIsOn.
    const bool wasSilent = !game().effectsAreOn();
    game().soundFXIsOn = wasSilent || game().soundIsOn;
    game().soundIsOn = wasSilent;
    showSetting();
    game().Save();
    wasSilent ? restartMenuMusic() : soundManager::sound->stopAllMusic();
}

void sound_btn_pressed::showSetting() {
    const std::string& withoutMusic = game().soundFXIsOn ? mySoundFXSprite : mySoundOffSprite;
    node().getBelow<Image>().picture = game().soundIsOn ? mySoundOnSprite : withoutMusic;
}

}  // namespace zorbel
