#include "flow/scene_fader.h"

#include "audio/sound_manager.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Changes of opacity in 16 ms. The very first scene comes out of the dark slowly.
constexpr float kFadeInSpeed = 0.008f;
constexpr float kFirstFadeInSpeed = 0.002f;

}  // namespace

void SceneFader::BeginFade(int direction, float myFadeSpeed, int myFadeDepth) {
    fade_ = {direction, myFadeSpeed, myFadeDepth};
    game().finishedFadingLevel = false;
}

void SceneFader::onSceneLoaded() {
    BeginFade(-1, world().sceneName() == scenes::kFirstIntro ? kFirstFadeInSpeed : kFadeInSpeed, 100);
}

void SceneFader::onOverlay(Overlay& overlay) {
    if (game().finishedFadingLevel && !fade_.darkens()) return;

    alpha = fade_.step(alpha, world().time.realFrameSeconds() / GameTime::kReferenceFrame);
    if (alpha > 0) overlay.fill(kBlack.withAlpha(alpha));
    overlay.takesPresses |= isFadingOut();
    if (fade_.hasReached(alpha)) game().finishedFadingLevel = true;
}

void Fading::onFrame() {
    const Ref<soundManager>& sound = soundManager::sound;
    if (iStoppedSound || !isFadingOut() || !game().soundIsOn) return;
    if (!sound || sound->myMusicAction != musicAction::playingLevelMusic) return;
    sound->switchToFadingOutLevelMusic();
    iStoppedSound = true;
}

void Fading::onOverlay(Overlay& overlay) {
    // It would report the end of a fade while the dimmer still lightens the level.
    const bool keptPlaying = level().keepPlayingThisLvlBtnPressed && !level().finishedLvlAfterContinuingIt &&
                             !level().wantsGoFromPausePanelToMainMenu;
    if (!keptPlaying) SceneFader::onOverlay(overlay);
}

}  // namespace zorbel
