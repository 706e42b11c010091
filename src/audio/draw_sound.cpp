#include "audio/draw_sound.h"

#include <algorithm>

#include "state/singleton.h"

namespace zorbel {

namespace {

/// Seconds between the passes of a fade.
constexpr float kDelay = 0.01f;
/// Volume gained per pass.
constexpr float kBurnRise = 0.005f;
constexpr float kOrganRise = 0.05f;
/// Volume lost per reference frame.
constexpr float kBurnFall = 0.025f;
constexpr float kOrganFall = 0.045f;
/// The extra volume that carries the chord over the music.
constexpr float kOrganOverMusic = 0.2f;

}  // namespace

void mirrorDrawSound::onStart() {
    if (!game().effectsAreOn()) {
        node().destroy();
        return;
    }
    initialMirrorBurnVolume = mirrorCreationBurn->volume();
    initialMirrorOrganVolume = mirrorCreationOrgan->volume() + (game().soundIsOn ? kOrganOverMusic : 0);
    startRoutine(mirrorCreationSFXPlay());
}

void mirrorDrawSound::PauseSound() {
    stopSoundAndDestory();
    mirrorCreationBurn->pause();
    mirrorCreationOrgan->pause();
}

Routine mirrorDrawSound::mirrorCreationSFXPlay() {
    AudioSource& burn = *mirrorCreationBurn;
    AudioSource& organ = *mirrorCreationOrgan;
    burn.setVolume(0);
    organ.setVolume(0);
    burn.play();
    organ.play();
    while (burn.volume() < initialMirrorBurnVolume || organ.volume() < initialMirrorOrganVolume) {
        if (burn.volume() < initialMirrorBurnVolume) burn.setVolume(burn.volume() + kBurnRise);
        if (organ.volume() < initialMirrorOrganVolume) organ.setVolume(organ.volume() + kOrganRise);
        co_await seconds(kDelay);
    }
}

Routine mirrorDrawSound::mirrorCreationSFXStop() {
    // It counts down its own two values, so a fade-in that is still running cannot hold it up.
    float burn = mirrorCreationBurn->volume();
    float organ = mirrorCreationOrgan->volume();
    while (burn > 0 || organ > 0) {
        burn = std::max(burn - kBurnFall * referenceFrames(), 0.0f);
        organ = std::max(organ - kOrganFall * referenceFrames(), 0.0f);
        mirrorCreationBurn->setVolume(burn);
        mirrorCreationOrgan->setVolume(organ);
        co_await seconds(kDelay);
    }
    mirrorCreationBurn->stop();
    mirrorCreationOrgan->stop();
    node().destroy();
}

}  // namespace zorbel
