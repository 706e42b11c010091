/*
 * Records the state of a level at a bounce and brings it back for the undo, and also relaunches
 * the Zorbel after a completed level. The undo restores position, score and level objects while
 * the Zorbel is frozen, counts down, and then lets it go. Both relaunches begin with reopenRun and
 * call beginIncarnation, which empties the history, so an undo cannot reach back past an earlier
 * relaunch.
 */
#include <array>

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/progress_bar.h"
#include "levels/level_state.h"
#include "objects/black_hole.h"
#include "objects/diamond_spawner.h"
#include "objects/spinning_diamond.h"
#include "objects/stop_watch.h"
#include "play/aid_buttons.h"
#include "play/counters.h"
#include "play/reflection.h"
#include "play/screen_edges.h"
#include "play/swipe_trail.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

struct CountdownStep {
    std::string_view text;
    float arrowFill;
    float seconds;
};
// The undo holds the game for 3.5 seconds in all, while the arrow fills up and stays full for the
// last two steps.
constexpr std::array<CountdownStep, 4> kCountdown{
    {{"3", 0.3f, 1}, {"2", 0.7f, 1}, {"1", 1, 1}, {"Go!", 1, 0.5f}}};

// Decides both whether captureBounce lists the diamonds and whether the undo replaces them. The
// two must agree, or the undo would clear the screen and have nothing to put back.
bool levelWantsAllDiamonds() {
    return level().levelNeedsToCollectAllSpawnedDiamonds && level().levelHasDiamondSpawner;
}

}  // namespace

// Called after the bounce has been scored and its speed step applied, but before the relaunch, so
// the record already includes the bounce itself.
zorbelInPast SwipeTrail::captureBounce(Vec2 target) const {
    // Copies the SpeedSteps part of the controller, which restoreScore assigns back.
    zorbelInPast record{*this};
    record.position = zorbelPosition();
    record.dirToReflect = target;
    record.speed = game().speed;
    record.reflections = game().thisLevelReflections;
    record.diamonds = game().diamonds;
    record.progress = myProgressSlider->get<progressBar>().gimmeCurrentProgress();
    record.slowPrice = mySlowButton->get<slowBtn>().gimmeCurrentSlowPrice();
    record.garbagePrice = myGarbageButton->get<garbageBtn>().gimmeCurrentGarbagePrice();
    record.diamondsCollectedCount = level().diamondsCollectedThisLevel;
    record.gateLife = level().gateLife;

    // From here on the fields are filled only on levels that have the feature; restoreLevelObjects
    // makes the same checks before it reads them.
    if (level().lvlHasStopWatchObject)
        record.countDownTime = myStopWatch->get<stopWatch>().gimmeCurenttimeElapsedSinceStartOfCountdown();
    if (levelCountsMirrors()) record.mirrorsCount = countingMirrors::countMirr->getTheNumberOfMirrors();
    if (levelCountsVertices()) record.verticesCount = countingVertices::countVertex->getTheNumberOfVertices();
    if (!levelWantsAllDiamonds()) return record;

    for (const Node* diamond : world().findAll(tags::kDiamond)) {
        // One that is fading out is in the collected count already.
        if (!diamond->get<spinningDiamond>().isCollected())
            record.pastDiamond.push_back(
                {diamond->transform().position(), thisDiamondIsScrolling(diamond->name)});
    }
    return record;
}

void SwipeTrail::moveZorbel5BouncesBack() {
    // With no bounce recorded there is nothing to go back to, and the call does nothing.
    if (const zorbelInPast* record = pastZorbel.oldest()) startRoutine(moveZorbel5Back(*record));
}

// Takes the record by value, because the routine is suspended during the countdown and the history
// that holds the original may change meanwhile.
Routine SwipeTrail::moveZorbel5Back(zorbelInPast record) {
    reopenRun();
    level().playerHitTheBlackHole = level().playerRanOutOfTime = false;
    soundManager::sound->redoLast5BeepPlay();
    // Comes before the restoring, so that the Zorbel is frozen while its position and speed are
    // replaced.
    holdForCountdown(true);
    putZorbelBack(record);
    restoreScore(record);
    restoreLevelObjects(record);

    for (const CountdownStep& step : kCountdown) {
        countDownText->text = step.text;
        redoLast5Arrow->get<Image>().fillAmount = step.arrowFill;
        co_await seconds(step.seconds);
    }
    countDownText->text.clear();

    // The diamond of a bounce appears after a delay, when captureBounce has already made its list,
    // so the record cannot contain it. It is spawned here instead, shortly after the relaunch.
    if (levelWantsAllDiamonds() && level().levelSpawnsDiamondAtPreviousMirrorColl)
        startRoutine(spawnDiamondWhereLastMirrorImpact(record.position, 0.3f));
    holdForCountdown(false);
    resumeCourse(record.speed);
    if (level().lvlHasStopWatchObject) myStopWatch->get<stopWatch>().resumeTheCountDown();
    switchBlackHolePull(*myBlackHole, true);
    // Comes last, since it clears the history and takes the restored reflections as the new
    // baseline.
    beginIncarnation();
}

// The parts that both relaunches share. The scale returns to the one saved in onStart, whatever
// the end of the run has done to it.
void SwipeTrail::reopenRun() {
    myScreenEdges->get<screenEdges>().allowRetryPanelToShowUpAgain();
    destroyAllMirrorsOnTheScreen();
    myCollisionGameObject->transform().localScale = ZorbelInitialScale;
    myCollisionGameObject->get<ParticleSystem>().play();
}

// Switches the whole hold with one flag, so a call with true needs one with false later, or the
// Zorbel stays frozen and the aids grey.
void SwipeTrail::holdForCountdown(bool held) {
    game().pauseAfterRedoLast5 = myCollisionRB->frozen = held;
    greyAids(*mySlowButton, *myGarbageButton, held);
    redoLast5Arrow->setActive(held);
}

void SwipeTrail::putZorbelBack(const zorbelInPast& record) {
    psForMirrorDrawInterrupted->stop();
    psForMirrorDrawInterrupted->clear();
    myCollisionGameObject->transform().setPosition(record.position);
    // The next reflection takes its incoming line from this point, except under the pull of a
    // black hole. The old value would aim it as if the Zorbel came from the abandoned path.
    positionOfBallAfterPreviousCollide = record.position;
    // Cleared after the move, so that no streak joins the old position to the new one.
    Zorbel2PS->get<Trail>().clear();

    if (level().levelHasComfortZone &&
        comfortZone->get<CircleCollider>().bounds().contains(record.position)) {
        debugLog("Zorbel got spawned in the Comfort Zone, playing the sound");
        soundManager::sound->playComfortSFX();
    }

    // The arrow belongs to the UI, so the world position has to be converted to screen
    // coordinates. It then turns towards the target of the recorded bounce.
    redoLast5Arrow->get<UiRect>().setScreenPosition(Camera::main(world()).worldToScreen(record.position));
    redoLast5Arrow->transform().setRotation(getAngleForBreakParticles(record.dirToReflect, record.position));
}

void SwipeTrail::restoreScore(const zorbelInPast& record) {
    game().thisLevelReflections = record.reflections;
    myScoreReflexionsTextBox->setNumber(record.reflections);
    // Both speeds are set, because continueWhereILeftoff later takes its speed from the previous
    // one.
    game().speed = game().previousSpeedOfForce = record.speed;
    game().previousDirOfForce = record.dirToReflect;
    // Brings back the two counters along with the shown speed, so the next step is as many bounces
    // away as it was then.
    SpeedSteps::operator=(record);
    mySpeedTextBox->setNumber(zeSpeed);

    game().diamonds = record.diamonds;
    game().Save();
    level().diamondsCollectedThisLevel = record.diamondsCollectedCount;
    // The text shows both amounts together, and the sum stops at the limit instead of overflowing.
    myDiamondsTextBox->setNumber(saturatingSum(record.diamonds, record.diamondsCollectedCount));

    myProgressSlider->get<progressBar>().updateProgressFromRedoLast5Bounces(record.progress);
    mySlowButton->get<slowBtn>().setThisSlowPriceAsCurrent(record.slowPrice);
    myGarbageButton->get<garbageBtn>().setThisGarbagePriceAsCurrent(record.garbagePrice);
}

void SwipeTrail::restoreLevelObjects(const zorbelInPast& record) {
    if (level().lvlHasStopWatchObject) {
        auto& watch = myStopWatch->get<stopWatch>();
        watch.setThisCurenttimeElapsedSinceStartOfCountdown(record.countDownTime);
        // Stays paused through the countdown; moveZorbel5Back resumes it after the relaunch.
        watch.pauseTheCountDown();
        myProgressSlider->get<progressBar>().progressUpdater(record.countDownTime, progress::kSecond);
    }
    if (levelCountsMirrors()) {
        countingMirrors::countMirr->setTheNumberOfMirrors(record.mirrorsCount);
        report(progress::kConsumedMirror, record.mirrorsCount);
    }
    if (levelCountsVertices()) {
        countingVertices::countVertex->setTheNumberOfVertices(record.verticesCount);
        reportConsumedVertices();
    }
    if (level().levelHasGate) {
        level().gateLife = record.gateLife;
        // Needs the restored life. With 3 of 4 lives brought back from 1, the wear falls from 0.75
        // to 0.25 and the reported hits from 3 to 1.
        changeGateColor(record.gateLife, level().gateInitialLife);
        report(progress::kGateAndDiamond, level().gateInitialLife - record.gateLife);
    }
    // A FAST bounce that was pending in the abandoned run is dropped.
    level().nextBounceFast = false;
    if (levelWantsAllDiamonds()) restoreDiamondsOnScreen(record);
    if (level().levelHasDiamondSpawner) report(progress::kDiamond, record.diamondsCollectedCount);
}

void SwipeTrail::restoreDiamondsOnScreen(const zorbelInPast& record) {
    world().destroyAll(tags::kDiamond);
    // Set before the recorded diamonds are spawned, so the count starts from those already
    // collected and forgets the ones of the abandoned run.
    level().diamondsSpawnedThisLevel = record.diamondsCollectedCount;
    for (const diamondsFromPast& diamond : record.pastDiamond)
        DiamondSpawner->get<diamondSpawner>().spawnDiamondAtCoordinates(diamond.theDiamond,
                                                                        diamond.isScrolling);
}

void SwipeTrail::beginIncarnation() {
    // Sets both baselines to the current count, so later reflections can be told from those before
    // the relaunch.
    game().reflectionsAtLastIncarnation = game().handDrawnReflections = game().thisLevelReflections;
    pastZorbel.clear();
    game().imCapturingPastZorbel = true;
    AdManager::Instance->clearRewardVideoFlags();
    AdManager::Instance->RequestRewardedVideo();
}

void SwipeTrail::continueWhereILeftoff() {
    // The level may have been won in the very step in which the run ended, which zeroes the speed.
    reopenRun();
    game().speed = game().previousSpeedOfForce;
    myCollisionRB->frozen = false;
    resumeCourse(game().speed);

    // Has to run before the score is zeroed, because it copies the score into the two baselines.
    beginIncarnation();
    game().thisLevelReflections = 0;
    myScoreReflexionsTextBox->setNumber(0);
    // Makes the speed at which play goes on the new starting value.
    level().lvlStartingZeSpeed = zeSpeed;
    startRoutine(makeProgressBarFull());
}

Routine SwipeTrail::makeProgressBarFull() {
    auto& bar = myProgressSlider->get<Slider>();
    // The bar moves at least once, then by 0.035 a frame until it passes 0.98: from 0.5 that takes
    // 14 frames.
    do {
        bar.setValue(bar.value() + 0.035f);
        co_await nextFrame();
    } while (bar.value() <= 0.98f);
}

}  // namespace zorbel
