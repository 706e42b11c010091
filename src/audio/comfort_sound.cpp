#include "audio/comfort_sound.h"

#include "state/singleton.h"

namespace zorbel {

namespace {

/// The fades change the volume by this much every so many seconds.
constexpr float kStep = 0.04f;
constexpr float kFadeInDelay = 0.08f;
constexpr float kFadeOutDelay = 0.008f;

}  // namespace

void comfortSFX::onStart() {
    initialComfortVolume = source().volume();
    comfortStart();
}

void comfortSFX::comfortStart() {
    if (game().effectsAreOn()) startRoutine(actuallyStartComfort(kFadeInDelay));
}

Routine comfortSFX::actuallyStartComfort(float delay) {
    source().setVolume(0);
    source().play();
    return fadeIn(source(), initialComfortVolume, kStep, delay);
}

void comfortSFX::comfortStop() {
    if (game().effectsAreOn()) startRoutine(actuallyStopComfort(kFadeOutDelay));
}

Routine comfortSFX::actuallyStopComfort(float delay) {
    return fadeOut(kStep, delay);
}

void comfortSFX::comfortStopAbrutly() {
    if (!game().effectsAreOn()) return;
    source().stop();
    // A copy made in this very frame has yet to start, and would then sound under the panel.
    node().destroy();
}

}  // namespace zorbel
