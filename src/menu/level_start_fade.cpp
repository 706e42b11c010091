/*
 * Darkens the screen frame by frame and loads the level scene once the black is opaque. begin()
 * clears the opacity and activates the node, and the active node is also what imLoadingNextLevel()
 * reports.
 */
#include "menu/level_start_fade.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/ui/graphic.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Opacity per reference frame.
constexpr float kFadeSpeed = 0.02f;

}  // namespace

void LevelStartFade::begin(std::function<void()> beforeLoad) {
    beforeLoad_ = std::move(beforeLoad);
    node().get<Graphic>().color.a = 0;
    node().setActive(true);

    soundManager& sound = *soundManager::sound;
    // With any other music action the track is left alone and waitingForNextLevelLoad is not set.
    if (sound.myMusicAction != musicAction::playingMainMenuMusic) return;
    sound.switchToFadingOutMainMenuMusic();
    sound.waitingForNextLevelLoad = true;
}

void LevelStartFade::onFrame() {
    float& alpha = node().get<Graphic>().color.a;
    // At one reference frame a frame, steps of 0.02 take about 50 frames; the clamp stops a long
    // frame from passing 1.
    alpha = std::min(alpha + kFadeSpeed * referenceFrames(), 1.0f);
    if (alpha < 1) return;

    debugLog("The number of currently open scenes before load: 1");
    if (beforeLoad_) beforeLoad_();
    soundManager::sound->destroyComfortSFX();
    world().loadScene(scenes::kLevel);
    debugLog("The number of currently open scenes after load: 1");
}

}  // namespace zorbel
