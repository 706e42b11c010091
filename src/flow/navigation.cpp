/*
 * Leaves or restarts a scene. Going to the menu takes several steps: leave() starts the fade and
 * sets imLoadingNextLevel, and onFrame() waits for the dark before it runs the beforeLoading()
 * hook and loads. A retry has no fade: it puts the speed back and loads at once.
 */
#include "flow/navigation.h"

#include "audio/sound_manager.h"
#include "engine/physics/body.h"
#include "flow/scene_fader.h"
#include "levels/level_state.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kSecondIntroSpeed = 10;

}  // namespace

void SceneExit::exitTheGame() {
    game().playClick();
    log("The Quit button was pressed");
    world().quit();
}

void SceneExit::leave() {
    world().time.scale = 1;
    // Time runs again from here on, so the Zorbel has to be held separately during the fade.
    zorbel->frozen = true;
    game().quitButtonWasPressedInPausePanel = true;
    imLoadingNextLevel = true;
    fader->get<SceneFader>().fadeOut();
}

void SceneExit::onStart() {
    // The menu clears it when its fade-in ends, which a quick tap to start cuts short.
    game().quitButtonWasPressedInPausePanel = false;
}

void SceneExit::onFrame() {
    if (!imLoadingNextLevel || !fader->get<SceneFader>().hasFadedOut()) return;
    // Cleared before the load, so that later frames do not request it again.
    imLoadingNextLevel = false;
    beforeLoading();
    world().loadScene(scenes::kMainMenu);
}

void quit_btn::goToMainMenu() {
    game().playClick();
    level().zorbelIsInTheComfortZone = false;
    if (level().keepPlayingThisLvlBtnPressed) level().wantsGoFromPausePanelToMainMenu = true;
    leave();
}

void quit_btn::beforeLoading() {
    if (myCompletePanel->active()) AdManager::Instance->doTheShowInterstitialMagic();
    if (soundManager::sound) soundManager::sound->destroyComfortSFX();
}

void quit_btn2IntroLvl::goToMainMenu() {
    leave();
    // The load waits for onFrame(), so this is set before the menu opens. It points into
    // levelsList, which must not be empty.
    game().lastLevelPlayed = &game().levelsList.front();
    debugLog("The last level played name was set to: {}", game().lastLevelPlayed->levelName);
}

void retry_btn::retryBtnWasPressed() {
    game().playClick();
    const std::string& scene = world().sceneName();
    if (scenes::isLevel(scene)) {
        game().speed = static_cast<float>(level().speedAtLvlStart);
    } else if (scene == scenes::kSecondIntro) {
        // IntroLessons starts no text while this is set, so a restart that kept it would show
        // none.
        game().iFinishedWithTheText = false;
        game().speed = kSecondIntroSpeed;
    } else {
        return;
    }
    if (soundManager::sound) soundManager::sound->destroyComfortSFX();
    // The pause panel carries this button too.
    world().time.scale = 1;
    world().loadScene(scene);
}

void retry_btn2IntroLvl::onEnable() {
    if (soundManager::sound) soundManager::sound->mirrorCreationSFXStop();
}

}  // namespace zorbel
