/*
 * Adds up frame times while the countdown is on and no panel is open, and derives the displayed
 * time, the beeps and the progress from that sum. Starting, pausing and resuming all go through
 * one switch, which also drives the dial. When the display reaches zero, a delayed routine halts
 * play and either completes a continued level or offers a retry.
 */
#include "objects/stop_watch.h"

#include <fmt/format.h>

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/progress_bar.h"
#include "levels/level_state.h"
#include "play/zorbel_motion.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kOutOfTimeDelay = 0.1f;
constexpr float kDegreesPerTick = -6;

bool levelLimitsDrawing() {
    return level().levelHasMirrorCount || level().levelHasVertexCount;
}

}  // namespace

// Where seconds are the level's target, the target itself is the start time, so the countdown and
// the progress bar cover the same span.
float stopWatch::levelStartTime() {
    const LvlVarHolder& lvl = level();
    return lvl.progressEvent == progress::kSecond ? lvl.totalProgress
                                                  : static_cast<float>(lvl.stopWatchStartTime);
}

void stopWatch::onStart() {
    myProgressSlider->get<progressBar>().progressUpdater(0, progress::kSecond);
    timeToCountDownFrom = levelStartTime();
    showTheTimeInTheTextbox();
    debugLog("The stopwatch counts down from {}", timeToCountDownFrom);
}

void stopWatch::startTheCountdown(float timeToCountDown) {
    timeToCountDownFrom = timeToCountDown;
    timeElapsedSinceStartOfCountdown = 0;
    debugLog("At the end of stopWathc.startTheCountdown() timeToCountDownFrom={}", timeToCountDownFrom);
    setCounting(true);
}

void stopWatch::setThisCurenttimeElapsedSinceStartOfCountdown(float setThisTime) {
    timeElapsedSinceStartOfCountdown = setThisTime;
    showTheTimeInTheTextbox();
}

void stopWatch::setCounting(bool counting) {
    iStartedTheCountdown = counting;
    spinTheDial(counting);
}

void stopWatch::spinTheDial(bool spin) {
    // Levels that limit mirrors or vertices leave the dial alone, whether the count starts or
    // stops.
    if (levelLimitsDrawing()) return;
    auto& dial = bigStopWatchDial->get<stopwatchDialRotate>();
    spin ? dial.makeSpinItTrue() : dial.makeSpinItFalse();
}

void stopWatch::showTheTimeInTheTextbox() {
    // Fractions are cut off, so 75.4 s left reads 01:15, and 00:00 appears as soon as less than
    // one second remains. The lower bound keeps a late frame from showing a negative time.
    secondsShown = static_cast<int>(std::max(timeToCountDownFrom - timeElapsedSinceStartOfCountdown, 0.0f));
    const bool besideACount =
        levelLimitsDrawing() || level().levelHasToConsumeMirrors || level().levelHasToConsumeVertex;
    bottomPanelText->text =
        fmt::format("{}{:02}:{:02}", besideACount ? "" : "\n", secondsShown / 60, secondsShown % 60);
}

void stopWatch::onFrame() {
    if (!iStartedTheCountdown || level().thereIsAPanelOnTheScreen()) return;
    timeElapsedSinceStartOfCountdown += frameTime();
    showTheTimeInTheTextbox();

    if (secondsShown == 0) {
        // Zero is handled first, so the index below cannot fall under 0: second 5 uses entry 4 and
        // second 1 entry 0. The exchange marks the entry as it reads it, which gives one beep for
        // a second that lasts many frames.
        if (level().progressEvent != progress::kSecond && !completePanel->active())
            startRoutine(outOfTime(kOutOfTimeDelay));
    } else if (secondsShown <= std::ssize(iPlayedTic) && !std::exchange(iPlayedTic[secondsShown - 1], true)) {
        soundManager::sound->clocBeepPlay();
    }
    myProgressSlider->get<progressBar>().progressUpdater(timeElapsedSinceStartOfCountdown, progress::kSecond);
}

Routine stopWatch::outOfTime(float delay) {
    co_await seconds(delay);
    soundManager::sound->mirrorCreationSFXStop();
    game().speed = 0;
    haltZorbel(zorbelPSystem->node());

    LvlVarHolder& lvl = level();
    if (lvl.keepPlayingThisLvlBtnPressed) {
        myProgressBar->setValue(1);
        lvl.finishedLvlAfterContinuingIt = true;
    } else {
        // Checked again here because a panel may have opened during the delay; the retry panel
        // must not come up on top of it.
        if (lvl.thereIsAPanelOnTheScreen()) co_return;
        lvl.playerRanOutOfTime = true;
        retryPanel->setActive(true);
    }
    spinTheDial(false);
}

void stopwatchDialRotate::onFrame() {
    if (!spinIt || now() < previousRotationTime + 1) return;
    previousRotationTime = now();
    float& angle = transform().localRotation;
    // Sixty ticks of -6 make a full turn: from -354 the next tick gives -360, which wraps to zero,
    // so the angle does not grow without end.
    angle = std::fmod(angle + kDegreesPerTick, 360.0f);
    debugLog("stopwatchDialRotate: rotation=(0.0, 0.0, {:.1f})", angle);
}

}  // namespace zorbel
