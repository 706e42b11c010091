/*
 * Fades two sources in to one shared volume, the second after a stagger. onCreate finds them,
 * onStart silences them and starts a routine for each, and pausing sets the flag that stops the
 * inherited onFrame from removing the silent object.
 */
#include "audio/black_hole_sound.h"

namespace zorbel {

namespace {

constexpr float kStep = 0.02f;
/// Seconds by which the second source follows the first.
constexpr float kStagger = 1;

}  // namespace

void blackHoleSFX::onCreate() {
    const std::vector<AudioSource*> sources = node().findAll<AudioSource>();
    source1 = sources.front();
    source2 = sources.back();
}

void blackHoleSFX::onStart() {
    // Read before the source is silenced, or the fades would have a target of 0.
    blackHoleSFSXInitialVolume = source1->volume();
    source1->setVolume(0);
    source2->setVolume(0);
    if (!source1->isPlaying()) source1->play();
    source2->stop();
    startRoutine(increaseVolume1(0.2f));
    startRoutine(increaseVolume2(0.3f));
}

Routine blackHoleSFX::increaseVolume1(float delay) {
    co_await seconds(delay);
    startRoutine(fadeIn(source1, blackHoleSFSXInitialVolume, kStep, delay));
}

Routine blackHoleSFX::increaseVolume2(float delay) {
    // The parameter only paces the fade, one step per 0.3 seconds.
    co_await seconds(kStagger);
    source2->play();
    startRoutine(fadeIn(source2, blackHoleSFSXInitialVolume, kStep, delay));
}

void blackHoleSFX::pauseBlackHoleSFX() {
    source1->pause();
    source2->pause();
    iAmPaused = true;
}

void blackHoleSFX::unPauseBlackHoleSFX() {
    if (!source1->isPlaying()) source1->play();
    if (!source2->isPlaying()) source2->play();
    iAmPaused = false;
}

}  // namespace zorbel
