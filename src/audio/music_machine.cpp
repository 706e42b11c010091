// The sound manager's life cycle and its music.

#include <algorithm>

#include "audio/sound_manager.h"
#include "state/singleton.h"

namespace zorbel {

namespace {

/// Volume changes per fixed step.
constexpr float kMainMenuFade = 0.01f;
// Four times the menu's rate: from full volume a level fade takes about 25 fixed steps, a menu
// fade about 100.
constexpr float kLevelFade = 0.04f;

}  // namespace

void soundManager::onCreate() {
    if (!sound) {
        debugLog("There was no sound manager yet, so this one survives scene loads");
        sound = this;
        node().keepAcrossScenes();
        debugLog("I instantiated the sound manager");
    } else {
        // A manager made while another exists disables and destroys itself, so `sound` keeps
        // pointing to the first.
        setEnabled(false);
        node().destroy();
    }
    drawLoopTimes();
}

void soundManager::onStart() {
    // These volumes are the levels that the music returns to, so they are read before a fade can
    // change them.
    initialPSAMusicVolume = introPSA->volume();
    initialPSBMusicVolume = introPSB->volume();
    setLevelVolume(initialPSAMusicVolume);
    setMainMenuVolume(initialPSBMusicVolume);

    iFinishedFadingIn = false;
    PSBMusicVolume = 0;
    myMusicAction = playingMainMenuMusic;
    scene = world().sceneName();
}

void soundManager::onFixedStep() {
    if (!game().soundIsOn || scene == scenes::kFirstIntro || scene == scenes::kSecondIntro) {
        // This also clears iStartedTheIntro, so music that is allowed again begins with its intro.
        stopAllMusic();
        return;
    }

    // One action runs per fixed step. A finished fade-out moves on to waitingForInstructions by
    // itself; the other actions stay until myMusicAction is changed.
    switch (myMusicAction) {
        case playingMainMenuMusic: playMainMenuMusic(); break;
        case playingLevelMusic: playLevelMusic(); break;
        case fadingOutMainMenuMusic: fadeOutMainMenuMusic(); break;
        case fadingOutLevelMusic: fadeOutLevelMusic(); break;
        case waitingForInstructions: iStartedTheIntro = false; break;
        default: debugLog("myMusicAction not recognized. Don't know what to do.");
    }
}

void soundManager::stopAllMusic() {
    introPSA->stop();
    loopPSA->stop();
    introPSB->stop();
    loopPSB->stop();
    iStartedTheIntro = false;
}

void soundManager::playMainMenuMusic() {
    waitingForNextLevelLoad = false;
    // Runs before the intro is started, so the music enters at the first small step of the fade
    // instead of at the volume set in onStart.
    if (!iFinishedFadingIn) fadeInMainMenuMusic();
    if (startIntro(*introPSB, *loopPSB)) debugLog("I started PSB Intro");
    if (startLoop(*introPSB, *loopPSB))
        debugLog("PSBLoop is now starting, PSBLoopCounter={}, playPSBLoopTimes={}", PSBLoopCounter,
                 playPSBLoopTimes);
    if (loopPSB->isPlaying()) countMainMenuLoops();
}

void soundManager::fadeInMainMenuMusic() {
    if (PSBMusicVolume < initialPSBMusicVolume) {
        setMainMenuVolume(PSBMusicVolume + kMainMenuFade);
    } else {
        iFinishedFadingIn = true;
        PSBMusicVolume = initialPSBMusicVolume;
    }
}

void soundManager::countMainMenuLoops() {
    // A position earlier than the last one seen means that the loop has wrapped: 9.98 followed by
    // 0.01 counts as one more pass.
    if (loopPSB->position() < previousLoopMusicTime) {
        ++PSBLoopCounter;
        debugLog("PSBLoop is now looping, PSBLoopCounter={}, playPSBLoopTimes={}", PSBLoopCounter,
                 playPSBLoopTimes);
    }
    previousLoopMusicTime = loopPSB->position();
    if (PSBLoopCounter < playPSBLoopTimes) return;

    // After the drawn number of passes the loop stops and a new number is drawn. Clearing
    // iStartedTheIntro lets the next step play the intro again.
    loopPSB->stop();
    drawLoopTimes();
    log("playPSBLoopTimes={}", playPSBLoopTimes);
    iStartedTheIntro = false;
    PSBLoopCounter = 0;
}

void soundManager::playLevelMusic() {
    waitingForNextLevelLoad = false;
    startIntro(*introPSA, *loopPSA);
    startLoop(*introPSA, *loopPSA);
}

void soundManager::fadeOutMainMenuMusic() {
    if (PSBMusicVolume > 0) {
        setMainMenuVolume(PSBMusicVolume - kMainMenuFade);
    } else {
        endFadeOut();
        // The volume stays at 0, because the next fade-in climbs from there.
        setMainMenuVolume(PSBMusicVolume);
    }
}

void soundManager::fadeOutLevelMusic() {
    if (PSAMusicVolume > 0) {
        setLevelVolume(PSAMusicVolume - kLevelFade);
    } else {
        endFadeOut();
        // Level music has no fade-in, so its volume is restored here, after the sources have
        // stopped; any earlier and it would be heard.
        setLevelVolume(initialPSAMusicVolume);
    }
}

void soundManager::endFadeOut() {
    stopAllMusic();
    myMusicAction = waitingForInstructions;
    iFinishedFadingIn = false;
}

bool soundManager::startIntro(AudioSource& intro, const AudioSource& loop) {
    // This is called on each step of playing, and the flag keeps the intro from starting over.
    if (iStartedTheIntro || loop.isPlaying()) return false;
    intro.play();
    iStartedTheIntro = true;
    return true;
}

bool soundManager::startLoop(const AudioSource& intro, AudioSource& loop) const {
    // A source that has ended and one that never began both report that they are not playing; the
    // flag tells them apart.
    if (!iStartedTheIntro || intro.isPlaying() || loop.isPlaying()) return false;
    loop.play();
    return true;
}

void soundManager::setLevelVolume(float volume) {
    // Clamping lets a fade land on exactly 0: 0.02 less 0.04 becomes 0, which ends the fade-out on
    // the next step.
    PSAMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    introPSA->setVolume(PSAMusicVolume);
    loopPSA->setVolume(PSAMusicVolume);
}

void soundManager::setMainMenuVolume(float volume) {
    PSBMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    introPSB->setVolume(PSBMusicVolume);
    loopPSB->setVolume(PSBMusicVolume);
}

}  // namespace zorbel
