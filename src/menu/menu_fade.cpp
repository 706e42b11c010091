#include "menu/menu_fade.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Opacity per reference frame.
constexpr float kFadeSpeed = 0.018f;

}  // namespace

void restartMenuMusic() {
    soundManager& sound = *soundManager::sound;
    sound.PSBMusicVolume = 0;
    sound.iFinishedFadingIn = false;
    sound.switchToPlayingMainMenuMusic();
}

void menuFadeInOut::onSceneLoaded() {
    imFadingIn = true;
    // A level that was left before its launch never played music, and so never cleared this.
    soundManager::sound->waitingForNextLevelLoad = false;
}

void menuFadeInOut::onFrame() {
    const soundManager& sound = *soundManager::sound;
    const bool idle = sound.myMusicAction == musicAction::waitingForInstructions;
    if (game().soundIsOn && idle && !sound.waitingForNextLevelLoad) restartMenuMusic();
}

void menuFadeInOut::onOverlay(Overlay& overlay) {
    if (!imFadingIn) return;
    alpha = std::max(alpha - kFadeSpeed * referenceFrames(), 0.0f);
    overlay.fill(kBlack.withAlpha(alpha));
    if (alpha > 0) return;

    imFadingIn = false;
    game().finishedFadingLevel = true;
    game().quitButtonWasPressedInPausePanel = false;
}

}  // namespace zorbel
