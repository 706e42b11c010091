#pragma once

#include <array>

#include "engine/scene/script.h"

namespace zorbel {

class ParticleSystem;
class Slider;
class Text;

/// The level's countdown. It ends the run when it reads 00:00, unless the target is to survive that long.
class stopWatch final : public Script {
public:
    Ref<Text> bottomPanelText;
    Ref<Node> bigStopWatchDial;
    Ref<Node> retryPanel, completePanel;
    /// Carries the progress bar.
    Ref<Node> myProgressSlider;
    Ref<Slider> myProgressBar;
    /// Its node is the Zorbel.
    Ref<ParticleSystem> zorbelPSystem;

    /// The seconds from which this level counts down.
    static float levelStartTime();

    /// Starts counting down from that many seconds.
    void startTheCountdown(float timeToCountDown);
    void pauseTheCountDown() { setCounting(false); }
    void resumeTheCountDown() { setCounting(true); }
    /// The seconds counted so far.
    float gimmeCurenttimeElapsedSinceStartOfCountdown() const { return timeElapsedSinceStartOfCountdown; }
    /// Winds the count to that many seconds, and redraws the time.
    void setThisCurenttimeElapsedSinceStartOfCountdown(float setThisTime);

private:
    void onStart() override;
    void onFrame() override;

    void setCounting(bool counting);
    void showTheTimeInTheTextbox();
    void spinTheDial(bool spin);
    Routine outOfTime(float delay);

    float timeToCountDownFrom = 0;
    float timeElapsedSinceStartOfCountdown = 0;
    bool iStartedTheCountdown = false;
    /// The whole seconds on display.
    int secondsShown = 0;
    /// Which of the last five seconds have beeped; a rewind does not make them beep again.
    std::array<bool, 5> iPlayedTic{};
};

/// The stopwatch's big dial, which ticks clockwise once a second.
class stopwatchDialRotate final : public Script {
public:
    /// These start and stop the ticking.
    void makeSpinItTrue() { spinIt = true; }
    void makeSpinItFalse() { spinIt = false; }

private:
    void onFrame() override;

    bool spinIt = false;
    /// The game time of the last tick.
    float previousRotationTime = 0;
};

}  // namespace zorbel
