/*
 * Ties a pause's sounds to the panel's visibility: in a level, showing the panel silences them and
 * hiding it brings them back, so the buttons need only restart time and hide the panel.
 */
#include "flow/pause_panel.h"

#include "audio/sound_manager.h"
#include "state/singleton.h"

namespace zorbel {

void Pause_Panel::onEnable() {
    if (const auto& sound = soundManager::sound) {
        sound->mirrorCreationSFXPause();
        sound->pauseFASTSFX();
    }
    coverLevel();
}

void Pause_Panel::onDisable() {
    if (soundManager::sound) soundManager::sound->unPauseFASTSFX();
    // While another panel still covers the level, the comfort sound stays off.
    if (uncoverLevel()) resumeComfortSound();
}

void Pause_Panel2IntroLvl::onEnable() {
    if (soundManager::sound) soundManager::sound->mirrorCreationSFXPause();
}

void keep_playing_btn::continueGame() {
    world().time.scale = 1;
    pausePanel->setActive(false);
}

void keep_playing_btn2IntroLvl::continueGame() {
    game().playClick();
    keep_playing_btn::continueGame();
}

}  // namespace zorbel
