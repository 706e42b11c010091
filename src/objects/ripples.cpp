/*
 * Compares the time of the latest bounce with the level's ripple duration on every frame, and
 * starts or stops the ripples only when the first particle system disagrees with the result.
 * Starting also handles the tutorial and the frame's colour; stopping gives the colour back once
 * it has lasted long enough. Separately, the emitter turns particle hits on segments into the
 * removal of mirrors and, in levels that ask for it, into progress.
 */
#include "objects/ripples.h"

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line.h"
#include "flow/progress_bar.h"
#include "levels/level_state.h"
#include "play/counters.h"
#include "play/swipe_trail.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr Color targetColorEmitting = Color::hex("#00B6C0");
constexpr Color targetColorNotEmitting = kWhite;
/// The frame stays teal for at least this many lifetimes of a ripple.
constexpr float kTealLifetimes = 1.5f;
constexpr int kTutorialShowings = 5;

}  // namespace

void rippleManager::onStart() {
    const std::array corners{game().p1, game().p2, game().p3, game().p4};
    for (std::size_t i = 0; i < corners.size(); ++i) ripplePS[i]->transform().setPosition(corners[i]);
    blueRippleTutorial->setActive(false);
}

void rippleManager::onFrame() {
    const float bounce = level().latestBounceForRipple;  // 0 until the first
    // Without the test for 0, a level's first moments would pass for a window: at time 0.5 with a
    // duration of 2, 0.5 - 0 is less than 2.
    const bool inWindow =
        bounce > 0 && now() - bounce < level().rippleDuration && !game().pauseAfterRedoLast5;
    if (inWindow == ripplePS[0]->isPlaying()) return;
    inWindow ? startRipples() : stopRipples();
}

void rippleManager::startRipples() {
    soundManager::sound->playBadVibesSFX();
    for (const Ref<ParticleSystem>& ripples : ripplePS) ripples->play();

    // A tutorial that is still up is not counted again. The count passes at 0 to 4, so a sixth
    // showing never comes.
    if (level().enableBlueRippleTutorial && !blueRippleTutorial->active() &&
        iShowedBlueRippleTutorial < kTutorialShowings) {
        blueRippleTutorial->setActive(true);
        ++iShowedBlueRippleTutorial;
    }
    if (!iColoredTheFrame && level().bordersVisible) {
        iColoredTheFrame = true;
        frameColoredAtTime = now();
        frameLine->gradient = targetColorEmitting;
    }
}

void rippleManager::stopRipples() {
    for (const Ref<ParticleSystem>& ripples : ripplePS) ripples->stop();

    // With a shortest lifetime of 2 s, a stop within 3 s of the tinting leaves the frame teal and
    // the flag set, so the next start does not renew the time.
    const float keepFrameColored = kTealLifetimes * ripplePS[0]->lifetime.min;
    if (iColoredTheFrame && now() - frameColoredAtTime > keepFrameColored) {
        iColoredTheFrame = false;
        frameLine->gradient = targetColorNotEmitting;
    }
}

void rippleEmitter::onStart() {
    node().get<ParticleSystem>().simulationSpeed = level().blueVibesSimSpeed;
}

void rippleEmitter::onParticleHit(Node& other) {
    if (other.tag() != tags::kSegment) return;
    swipeTrailObj->get<SwipeTrail>().destroyAllMirrorsOnTheScreen();
    if (!level().levelHasToConsumeMirrors) return;
    myProgressSlider->get<progressBar>().progressUpdater(
        static_cast<float>(countingMirrors::countMirr->getTheNumberOfMirrors()), progress::kConsumedMirror);
}

}  // namespace zorbel
