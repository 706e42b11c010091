/*
 * Steps through numbered texts with one clock and one fade. startNextText() puts a text up and
 * starts its fade-in and its clock, hold() switches to the fade-out when the clock runs out, and
 * onFrame() starts the next text once iAmFading and timerDone show that nothing is under way.
 * Their initial values already say so, which leaves the game's own flags to hold the first text
 * back.
 */
#include "flow/intro_lessons.h"

#include <algorithm>
#include <array>

#include "audio/sound_manager.h"
#include "engine/ui/text.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr std::array<std::string_view, 4> kOpeningTexts{
    "I always keep moving",
    "You can try to keep me around using mirrors",
    "You can only create one mirror at a time and ...",
    "you cannot create a mirror too close to me.",
};

// The texts' numbers.
constexpr int kMirrorsText = 2;
constexpr int kOneMirrorText = 3;
constexpr int kTooCloseText = 4;
constexpr int kLastText = 5;

/// The change of opacity in 16 ms.
constexpr float kTextFade = 0.007f;
/// From a text's start to its fade-out, and from the last one's start to the launch.
constexpr float kHoldSeconds = 3;
constexpr float kSecondsToLaunch = 2;

}  // namespace

void IntroLessons::onStart() {
    scorePanel->setActive(false);
}

void IntroLessons::onFrame() {
    if (pausePanel && pausePanel->active()) return;

    if (iAmFading) fadeText();
    if (!timerDone) hold();
    if (game().secondSceneTextCanStart && !game().iFinishedWithTheText && !iAmFading && timerDone)
        startNextText();
}

void IntroLessons::fadeText() {
    float& alpha = myTextBox->color.a;
    alpha = std::clamp(alpha + static_cast<float>(fadeDir) * kTextFade * referenceFrames(), 0.0f, 1.0f);
    if (current_ == kMirrorsText) instructions->opacity = alpha;
    if (fadeDir > 0 ? alpha >= 1 : alpha <= 0) iAmFading = false;
}

// The clock includes the fade-in, which takes about 143 steps of 0.007, or 2.3 s, so a text stands
// at full opacity for some 0.7 s.
void IntroLessons::hold() {
    timer += frameTime();
    if (current_ == kLastText && timer >= kSecondsToLaunch) game().iFinishedWithTheText = true;
    if (timer < kHoldSeconds) return;
    timerDone = iAmFading = true;
    fadeDir = -1;
}

void IntroLessons::startNextText() {
    if (current_ == kLastText) return;
    ++current_;
    // Text 1 is at index 0. The fifth is not in the array, because each derived class brings its
    // own.
    myTextBox->text =
        current_ == kLastText ? lastText_ : kOpeningTexts[static_cast<std::size_t>(current_ - 1)];
    showPicturesOf(current_);
    iAmFading = true;
    fadeDir = 1;
    timer = 0;
    timerDone = false;
}

void secondIntroSceneTextHandle2IntroLvl::onCreate() {
    game().applyAnalyticsConsent();
}

void secondIntroSceneTextHandle2IntroLvl::onStart() {
    IntroLessons::onStart();
    // 0 matches no picture, so this hides all three.
    showPicturesOf(0);
    if (soundManager::sound) soundManager::sound->switchToFadingOutMainMenuMusic();
}

void secondIntroSceneTextHandle2IntroLvl::showPicturesOf(int text) {
    hand->setActive(text == kMirrorsText);
    no2Mirrors->setActive(text == kOneMirrorText);
    notTooCloseToZorbel->setActive(text == kTooCloseText);
}

}  // namespace zorbel
