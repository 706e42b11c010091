/*
 * Steps the dim over a finished level frame by frame, then brings up the complete panel, and later
 * leads out of the scene. BeginFade and leave only set flags and start fades; onFrame does the
 * work and calls loadNextScene once the scene fader has faded out. The subclasses decide which
 * panels to clear, what holds the dim back and which scene follows.
 */
#include "flow/dimmer.h"

#include "audio/sound_manager.h"
#include "engine/ui/graphic.h"
#include "flow/complete_panel.h"
#include "flow/scene_fader.h"
#include "levels/level_state.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {

void Dimmer::BeginFade(int direction, float myFadeSpeed, int myFadeDepth) {
    fade_ = {direction, myFadeSpeed, myFadeDepth};
    game().finishedFadingLevel = false;
    itsMeWorking = true;
}

void Dimmer::leave() {
    imLoadingNextLevel = true;
    node().get<SceneFader>().fadeOut();
}

void Dimmer::onFrame() {
    // Lightening stops if finishedFadingLevel is set from elsewhere; darkening goes on regardless,
    // since the complete panel appears only at its end.
    if (itsMeWorking && !waitsForAnotherPanel() && (!game().finishedFadingLevel || fade_.darkens()))
        stepDim();

    if (imLoadingNextLevel && node().get<SceneFader>().hasFadedOut()) {
        imLoadingNextLevel = false;
        loadNextScene();
    }
}

void Dimmer::stepDim() {
    endOfLevelPanel->setActive(true);
    float& alpha = endOfLevelPanel->get<Graphic>().color.a;
    // For dim(), the goal is 0.8 at 0.02 per 16 ms, so from clear it takes about 40 such frames,
    // or 0.64 seconds.
    alpha = fade_.step(alpha, referenceFrames());
    if (!fade_.hasReached(alpha)) return;

    itsMeWorking = false;
    game().finishedFadingLevel = true;
    if (!fade_.darkens()) return;
    hideOtherPanels();
    // Activating the panel comes last, after the others are hidden and the fade is marked
    // finished.
    levelCompletedPanel->setActive(true);
}

void endOfLevelFading::endOfLevel2ndIntroscene() {
    level().zorbelIsInTheComfortZone = false;
    AdManager::Instance->doTheShowInterstitialMagic();
    game().playClick();
    leave();
    debugLog("The last level played name was set to: {}", game().lastLevelPlayed->levelName);
}

void endOfLevelFading::hideOtherPanels() {
    if (!level().thereIsAPanelOnTheScreen() || level().skipLevelButtonWasPressedOnThisLevel) return;
    retryPanel->setActive(false);
    skipLevelPanel->setActive(false);
}

void endOfLevelFading::loadNextScene() {
    AdManager::Instance->doTheShowInterstitialMagic();
    game().Save();

    const bool modeGoesOn = level().thisIsNotTheLastLevelInThisMode();
    // The level scene is loaded without a level argument, so the name is stored first.
    if (modeGoesOn) game().theLevel = game().lastLevelPlayed->levelName;
    game().loadModesPanel = !modeGoesOn;
    if (soundManager::sound) soundManager::sound->destroyComfortSFX();

    // The answer comes from the panel's skin check, which runs even when the level was skipped.
    const bool playsOn =
        modeGoesOn && levelCompletedPanel->get<completePanel>().heHasTheNeededSkinToPlayTheNextLevel();
    world().loadScene(playsOn ? scenes::kLevel : scenes::kMainMenu);
}

void endOfLevelFading2IntroLvl::endOfLevel2ndIntroscene() {
    leave();
    // In time although leave() came first, as that only starts the fade and the scene changes in a
    // later onFrame.
    game().lastLevelPlayed = &game().levelsList.front();
    log("The last level played name was set to: {}", game().lastLevelPlayed->levelName);
}

void endOfLevelFading2IntroLvl::loadNextScene() {
    world().loadScene(scenes::kMainMenu);
}

}  // namespace zorbel
