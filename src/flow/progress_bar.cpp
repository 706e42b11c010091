/*
 * Tracks the level's goal as a bar and runs the ending once the bar is full. Progress events set
 * the value; onFrame() notices a full bar and calls completeLevel(), which settles the unlocks,
 * saves, and sets itsMeWorking. While that is set, followUp() runs in each unpaused frame: it
 * holds the Zorbel, shows the panel and, after a short delay, starts the sweep, the dim and the
 * diamond conversion. iAmLoadingTheNextScene stays set meanwhile, so that a bar still full does
 * not complete the level again.
 */
#include "flow/progress_bar.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "flow/dimmer.h"
#include "flow/level_diamonds.h"
#include "flow/scene_fader.h"
#include "levels/level_state.h"
#include "objects/black_hole.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Seconds from the completion to the sweep, the conversion and the dim.
constexpr float timeToWait = 0.5f;

constexpr float kSecondsBeforeSweep = 1;
constexpr float kSweepStep = 0.025f;
constexpr float kSecondsPerSweepStep = 0.02f;

}  // namespace

void progressBar::progressUpdater(float value, std::string_view gameEvent) {
    if (level().keepPlayingThisLvlBtnPressed || gameEvent != level().progressEvent) return;
    // A late event would take back a paid skip, or refill the bar that the sweep empties.
    if (iAmLoadingTheNextScene || level().skipLevelButtonWasPressedOnThisLevel) return;
    updateProgressFromRedoLast5Bounces(value);
}

void progressBar::updateProgressFromRedoLast5Bounces(float pastProgress) {
    currentProgress = pastProgress;
    myProgressBar->setValue(calculateProgress());
}

float progressBar::calculateProgress() const {
    const bool collectsAll = level().levelNeedsToCollectAllSpawnedDiamonds && level().levelHasDiamondSpawner;
    const float target =
        collectsAll ? static_cast<float>(level().diamondsSpawnedThisLevel) : level().totalProgress;
    // 15 of 20 gives 0.75. Before the first diamond has spawned the target can be 0, and the bar
    // then stays empty instead of dividing by it.
    return target > 0 ? currentProgress / target : 0;
}

void progressBar::onCreate() {
    myProgressBar->setValue(calculateProgress());
}

void progressBar::onStart() {
    startTime = now();
}

void progressBar::onFrame() {
    // A bar that filled in the frame of a pause waits for the resume, so that the two panels never meet.
    if (world().time.scale == 0) return;

    // Playing on releases the latch once, so that a bar filled anew can complete again. Without
    // the second flag it would be released over and over while the button's flag is set, and a
    // full bar would complete each time.
    if (iAmLoadingTheNextScene && level().keepPlayingThisLvlBtnPressed && !iMadeItTrueAfterContinueLvl) {
        iMadeItTrueAfterContinueLvl = true;
        iAmLoadingTheNextScene = false;
    }
    if (myProgressBar->value() >= 1 && !iAmLoadingTheNextScene) completeLevel();
    if (itsMeWorking) followUp();
}

void progressBar::completeLevel() {
    switchBlackHolePull(*myBlackHole, false);

    singleton& state = game();
    // Reset first, so that an unlock left from an earlier completion cannot pass for one of this
    // level's.
    state.theIndexOfNextUnlockedLevelOfThisMode = state.theIndexOfNextUnlockedLevelOfTheNextMode = kUnset;
    state.doEndOfLevelArrangementsForLevels(state.theLevel);
    state.doEndOfLevelArrangementsForModes(state.theLevel);
    state.continueWithUnlockedLevel();
    state.Save();
    debugLog("This level was played for {}", now() - startTime);

    itsMeWorking = iAmLoadingTheNextScene = true;
    iPlayedTheScoreParticles = iAlreadyStartedFadingOutThisScene = false;
    timer = 0;
}

void progressBar::followUp() {
    const bool skipped = level().skipLevelButtonWasPressedOnThisLevel;
    freezeZorbel();
    if (!skipped) myCompletePanel->setActive(true);

    timer += frameTime();
    if (timer < timeToWait) return;

    if (!std::exchange(iPlayedTheScoreParticles, true)) startRoutine(playParticlesComplete());
    // A skipped level gets the sweep, but no panel, diamonds or dim.
    if (skipped) {
        itsMeWorking = false;
        return;
    }
    // A fade to black ends the scene, so waiting for that one would lose the diamonds.
    if (game().finishedFadingLevel || myFader->get<Fading>().isFadingOut()) {
        myDiamondManager->get<addingLevelDiamonds>().convertBouncesToDiamonds();
        itsMeWorking = false;
    }
    // The check above waits for this dim, so the conversion normally follows in a later frame.
    if (!std::exchange(iAlreadyStartedFadingOutThisScene, true)) myFader->get<endOfLevelFading>().dim();
}

void progressBar::freezeZorbel() {
    theZorbel->get<Body>().stop();
    theZorbel->get<ParticleSystem>().pause();
    game().canDraw = false;
}

Routine progressBar::playParticlesComplete() {
    const Rect bar = myProgressBar->node().get<UiRect>().screenRect();
    co_await seconds(kSecondsBeforeSweep);

    debugLog("Before playing the particles, the progress bar was: {}", myProgressBar->value());
    // Read after the wait, so a bar that is no longer full by then is not swept.
    if (myProgressBar->value() >= 0.98f) {
        // Steps of 0.025 every 0.02 s make a sweep of at least 0.8 s. On a bar 1000 pixels wide,
        // the burst at 0.25 swept has x = 750.
        for (float swept = 0; swept <= 1; swept += kSweepStep) {
            myProgressBar->setValue(1 - swept);
            const Vec2 pixel{(1 - swept) * bar.size.x, bar.center().y};
            world()
                .spawnAt(psPrefab, Camera::main(world()).screenToWorld(pixel))
                .get<ParticleSystem>()
                .play();
            co_await seconds(kSecondsPerSweepStep);
        }
    }
    // The summed steps can end slightly off 0, and a remainder of up to 0.005 is removed here.
    if (myProgressBar->value() <= 0.005f) myProgressBar->setValue(0);
    debugLog("After playing the particles, the progress bar was: {}", myProgressBar->value());
}

}  // namespace zorbel
