#include "audio/fast_sound.h"

namespace zorbel {

namespace {

/// The fades change the volume by this much every so many seconds.
constexpr float kStep = 0.02f;
constexpr float kDelay = 0.01f;

}  // namespace

void FastSFX::stopFASTSFX() {
    startRoutine(actuallyStopIt(kDelay));
}

void FastSFX::pauseFASTSFX() {
    if (!source().isPlaying()) return;
    iAmPaused = true;
    source().pause();
}

void FastSFX::unPauseFASTSFX() {
    log("In the FASTSFX, I'm actually unpausing the FAST sound now");
    source().play();
    source().setVolume(0);
    iAmPaused = false;
    startRoutine(actuallyUnPauseIt(kDelay));
}

Routine FastSFX::actuallyStopIt(float delay) {
    return fadeOut(kStep, delay);
}

Routine FastSFX::actuallyUnPauseIt(float delay) {
    return fadeIn(source(), initialVolume, kStep, delay);
}

}  // namespace zorbel
