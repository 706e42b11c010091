/*
 * Ends a run when the Zorbel meets the edge of the play area or a black hole, and handles pausing
 * and the dimming before the next scene. On a level, endOfTheShow starts a routine, since a
 * swallow lasts many frames; the routine then completes the introduction, finishes a continued
 * level or brings up the retry panel. In the second introduction the contact handler settles this
 * at once. Completing the introduction sets iAmLoadingTheNextScene, which blocks the pause key and
 * starts the countdown to dimming.
 */
#include "play/screen_edges.h"

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/ui/slider.h"
#include "flow/dimmer.h"
#include "flow/level_diamonds.h"
#include "levels/level_state.h"
#include "objects/black_hole.h"
#include "objects/stop_watch.h"
#include "play/zorbel_motion.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kSecondsBeforeDimming = 2;
/// How quickly a swallowed Zorbel sinks to the black hole's centre, per second.
constexpr float kSinkRate = 4;

}  // namespace

void PlayAreaEdge::onStart() {
    retryPanel->setActive(false);
    startTime = now();
}

void PlayAreaEdge::pauseGame() {
    world().time.scale = 0;
    pausePanel->setActive(true);
}

void PlayAreaEdge::continueGame() {
    game().playClick();
    world().time.scale = 1;
    pausePanel->setActive(false);
}

bool PlayAreaEdge::wantsPauseToggled() const {
    // The panel may be empty, and togglePause uses it without asking, so it is tested here.
    return input().back && pausePanel && !iAmLoadingTheNextScene &&
           !game().quitButtonWasPressedInPausePanel && !world().sceneLoadRequested();
}

void PlayAreaEdge::togglePause() {
    pausePanel->active() ? continueGame() : pauseGame();
}

bool PlayAreaEdge::completeIntroduction() {
    // At least two reflections are needed: 1 still fails, 2 completes the introduction.
    if (game().thisLevelReflections <= 1 || world().sceneName() != scenes::kSecondIntro) return false;
    game().secondIntroSceneCompleted = iAmLoadingTheNextScene = true;
    // Points at the first element of the list, which must not be empty.
    game().lastLevelPlayed = &game().levelsList.front();
    return true;
}

bool PlayAreaEdge::timeToDim() {
    if (!iAmLoadingTheNextScene) return false;
    timer += frameTime();
    // True in a single frame: the flag is exchanged only once the two seconds are over, so the
    // dimmer is started once.
    return timer >= kSecondsBeforeDimming && !std::exchange(iAlreadyStartedFadingOutThisScene, true);
}

void screenEdges::onFrame() {
    if (timeToDim()) myFader->get<Dimmer>().dim();
    if (wantsPauseToggled() && !level().thereIsAPanelOnTheScreen()) {
        debugLog("The Escape key was pressed");
        togglePause();
    }
}

void screenEdges::pauseGame() {
    if (!level().thereIsAPanelOnTheScreen()) PlayAreaEdge::pauseGame();
}

void screenEdges::onCollision(const Collision& collision) {
    // Later contacts are dropped, so the closing does not start a second time from here.
    if (!std::exchange(iAlreadyStartedShowClosing, true)) endOfTheShow(collision, false);
}

void screenEdges::endOfTheShow(const Collision& collision, bool ZorbelIsInBlackHole) {
    if (collision.other->tag() == tags::kZorbel && !collision.other->get<Body>().frozen) {
        soundManager::sound->mirrorCreationSFXStop();
        game().speed = 0;
        switchBlackHolePull(*myBlackHole, false);
        startRoutine(doTheShowClosing(ZorbelIsInBlackHole));
    }
    debugLog("This level was played for {}", now() - startTime);
}

Routine screenEdges::doTheShowClosing(bool ZorbelIsInTheBlackHole) {
    Node& zorbel = *myCollisionGameObject;
    haltZorbel(zorbel);
    if (level().lvlHasStopWatchObject) {
        myStopWatch->get<stopWatch>().pauseTheCountDown();
        soundManager::sound->clocBeepStop();
    }

    if (ZorbelIsInTheBlackHole) {
        // It goes on glowing as it sinks; its particles stand still only once it has gone.
        auto& glow = zorbel.get<ParticleSystem>();
        glow.play();
        auto& swallow = zorbel.get<Animator>();
        swallow.restart();
        swallow.setBool(kPlayBlackHoleAnim, true);
        swallow.setEnabled(true);
        // A pause in the swallow's last frame would pass for the panel that ends the run.
        while (!swallow.inState(kBlackHoleAteIt) || world().time.scale == 0) {
            const Vec2 here = zorbel.transform().position(), center = myBlackHole->transform().position();
            // Each frame covers a share of the gap that is left: at 60 frames a second about 0.067
            // of it, so the Zorbel slows down as it nears the centre.
            zorbel.transform().setPosition(glm::mix(here, center, kSinkRate * frameTime()));
            co_await nextFrame();
        }
        swallow.setEnabled(false);
        glow.pause();
        // No new mirror can be started once the Zorbel has gone.
        game().canDraw = false;
    }

    // Comes first, because a completed introduction moves on and must not show the retry panel.
    if (completeIntroduction()) co_return;
    if (level().keepPlayingThisLvlBtnPressed) {
        debugLog("Before hitting the edge, the progress bar value is: {}", myProgressBar->value());
        // On a level that the player went on with, hitting the edge counts as finishing, so the
        // bar is filled and no retry panel appears.
        myProgressBar->setValue(1);
        level().finishedLvlAfterContinuingIt = true;
        debugLog("After hitting the edge, the progress bar value is now: {}", myProgressBar->value());
    } else if (!level().thereIsAPanelOnTheScreen()) {
        // The flag also keeps the pause panel from opening over the retry panel.
        level().setThereIsAPanelOnTheScreen(true);
        retryPanel->setActive(true);
    }
}

void screenEdges2IntroLvl::onFrame() {
    if (timeToDim()) myFader->get<Dimmer>().dim();
    // The game state outlives the scene, so the end of a fade counts only after this scene has
    // started its own.
    if (iAlreadyStartedFadingOutThisScene && game().finishedFadingLevel) {
        if (world().sceneName() == scenes::kSecondIntro) {
            myDiamondManager->get<addingLevelDiamonds2IntroLvl>().convertBouncesToDiamonds();
        } else {
            myDiamondManager->get<addingLevelDiamonds>().convertBouncesToDiamonds();
        }
    }

    if (!wantsPauseToggled()) return;
    log("The Escape key was pressed");
    // Must come before togglePause: when that ends a pause, continueGame restores the retry panel,
    // and hiding it afterwards would lose it.
    retryPanel->setActive(false);
    togglePause();
}

void screenEdges2IntroLvl::continueGame() {
    PlayAreaEdge::continueGame();
    restoreRetryPanel();
}

void screenEdges2IntroLvl::onCollision(const Collision& collision) {
    if (collision.other->tag() == tags::kZorbel) {
        game().speed = 0;
        haltZorbel(*myCollisionGameObject);
        // Remembered even if the pause panel is up. The retry panel then waits for continueGame,
        // so the two don't show together.
        retryPanelWasActive = !completeIntroduction();
        if (!pauseShows()) restoreRetryPanel();
    }
    debugLog("This 2nd intro level was played for {}", now() - startTime);
}

}  // namespace zorbel
