/*
 * Answers taps with a fixed series of messages and then moves on to the next scene. A tap, in
 * zorbelTouchAction(), only sets the text, the counter and some flags; onFrame() reads them to
 * animate the scale and the text's opacity, and after the last message to wait, fade out, save and
 * load. The two sides meet in lastTapTime, which decides the direction of the text's fade, and in
 * iCanChangeText, which fadeText() gives back once the opacity reaches either end.
 */
#include "flow/intro_dialogue.h"

#include <algorithm>
#include <array>

#include "audio/sound_manager.h"
#include "engine/ui/text.h"
#include "flow/scene_fader.h"
#include "play/startup_growth.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr std::array<std::string_view, 14> kMessages{
    "Yes, I've noticed you tapped me",
    "I don't need you to do this again",
    "Let Zorbel be!",
    "Don't be touching Zorbel!",
    "Call the Police, I'm NOT gonna move",
    "Remind me to care next time",
    "Why do you keep tapping?",
    "...and they call ME stubborn!",
    "Yes, Shine is my favorite color",
    "I'm sure you're gonna tap me again",
    "I once caused a headache to an aspirin, so...",
    "expect the same result next time",
    "When going somewhere, I'm traveling light. I thought you should know",
    "OK, that's it, I'm out of here!",
};

/// The Zorbel's scale at rest and at the top of a pulse.
constexpr float kRestScale = 0.3f;
constexpr float kPeakScale = 0.5f;

// Changes in 16 ms.
constexpr float kPulseStep = 0.0125f;
constexpr float kTextFade = 0.01f;
constexpr float kFirstMessageBoost = 0.005f;

/// A message stays for this long after the last tap.
constexpr float kIdleSeconds = 4;
/// From the last message to the fade to black.
constexpr float kFarewellSeconds = 1.5f;

}  // namespace

void IntroDialogue::zorbelTouchAction() {
    if (paused()) return;
    // Stored even if the tap is then refused: this is what turns a fade-out around, as the next
    // fadeText() sees a recent tap and raises the opacity again.
    lastTapTime = now();
    if (!iCanChangeText || iReachedFinalMessage()) return;

    // The scale is exact at rest, so a Zorbel that still grows, or already pulses, is left alone.
    if (transform().localScale.x == kRestScale && !zorbelReactsToClick) {
        zorbelReactsToClick = zorbelIsGrowing = true;
        playScaleSound();
    }

    // The second message need not wait for the first to fade in.
    (tapCounter == 0 ? iFinishedFadingIn : iCanChangeText) = false;
    // The opacity is left alone, so a message that replaces a fully visible one appears at once,
    // while one that follows a silence fades in from 0.
    myTextBox->text = kMessages[tapCounter++];
    if (iReachedFinalMessage()) game().firstIntroSceneCompleted = true;
}

void IntroDialogue::pauseGame() {
    world().time.scale = 0;
    pausePanel->setActive(true);
}

void IntroDialogue::continueGame() {
    world().time.scale = 1;
    pausePanel->setActive(false);
}

bool IntroDialogue::awaitsATap() const {
    return myTextBox->color.a <= 0 && !iReachedFinalMessage() && !paused();
}

// True from the tap that brings the fourteenth message, before it has faded in, so the farewell
// timer already runs during that fade.
bool IntroDialogue::iReachedFinalMessage() const {
    return tapCounter == kMessages.size();
}

void IntroDialogue::applyScale(float scale) {
    transform().localScale.x = transform().localScale.y = scale;
}

void IntroDialogue::onFrame() {
    // Read before the pause check below, or the key could open the panel but not close it.
    if (input().back && pausePanel && !iAlreadyStartedFadingOutThisScene) {
        log("The Escape key was pressed");
        paused() ? continueGame() : pauseGame();
    }
    if (paused()) return;

    pulse();
    // The last message fades in like any other: it may follow a silence.
    if (tapCounter > 0) fadeText();
    if (iReachedFinalMessage()) leave();
}

void IntroDialogue::pulse() {
    if (!zorbelReactsToClick) return;

    const float step = kPulseStep * referenceFrames();
    float scale = transform().localScale.x;
    if (zorbelIsGrowing) scale += step;
    // The frame that reaches the peak also takes the first step down: 0.49 with a step of 0.0125
    // passes 0.5 and ends at 0.49 again.
    if (scale >= kPeakScale) zorbelIsGrowing = false;
    if (!zorbelIsGrowing) {
        // The clamp yields kRestScale itself, which the equality below and the one in
        // zorbelTouchAction() rely on. A pulse that ended a hair above it could not be started
        // again.
        scale = std::max(scale - step, kRestScale);
        if (scale == kRestScale) zorbelReactsToClick = false;
    }
    applyScale(scale);
}

void IntroDialogue::fadeText() {
    const bool imFadingOut = now() - lastTapTime > kIdleSeconds;
    const float rate = imFadingOut ? -kTextFade : kTextFade + (iFinishedFadingIn ? 0 : kFirstMessageBoost);
    float& alpha = myTextBox->color.a;
    alpha = std::clamp(alpha + rate * referenceFrames(), 0.0f, 1.0f);

    // A running fade-out locks the text, and the last line unlocks it in the same frame if the
    // opacity has reached 0, so the order matters.
    if (imFadingOut) iCanChangeText = false;
    if (alpha >= 1) iFinishedFadingIn = true;
    if (alpha >= 1 || alpha <= 0) iCanChangeText = true;
}

void IntroDialogue::leave() {
    timer += frameTime();
    if (timer < kFarewellSeconds) return;

    auto& fader = myFader->get<SceneFader>();
    if (!iAlreadyStartedFadingOutThisScene) {
        iAlreadyStartedFadingOutThisScene = true;
        fader.fadeOut();
    }
    if (!fader.hasFadedOut() || iAlreadyLoadedNextScene) return;

    iAlreadyLoadedNextScene = true;
    game().Save();
    log("Saved in tapOnZorbelIntro");
    beforeNextScene();
    world().loadScene(scenes::kSecondIntro);
}

void tapOnZorbelIntroduction::onCreate() {
    game().applyAnalyticsConsent();
}

void tapOnZorbelIntroduction::onStart() {
    debugLog("The number of currently open scenes: 1");
}

void tapOnZorbelIntroduction::playScaleSound() {
    if (game().soundFXIsOn) node().get<AudioSource>().play();
}

void tapOnZorbelIntroduction::applyScale(float scale) {
    // The base sets the node's scale first, because the halo's is computed from it.
    IntroDialogue::applyScale(scale);
    secondParticleSystemObject->transform().localScale = scaleFor2ndPs * transform().localScale;
}

void tapOnZorbelIntroduction::beforeNextScene() {
    if (soundManager::sound) soundManager::sound->destroyComfortSFX();
}

void tapOnZorbelIntroduction2IntroLvl::onStart() {
    log("The number of currently open scenes: 1");
}

}  // namespace zorbel
