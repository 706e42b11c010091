#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/script.h"

namespace zorbel {

/// The states of the music machine.
enum class musicAction : int {
    /// Fades in, plays the intro, then the loop two or three times, and begins again.
    playingMainMenuMusic,
    /// Plays the intro, then the loop, at a constant volume.
    playingLevelMusic,
    fadingOutMainMenuMusic,
    fadingOutLevelMusic,
    /// Silent until someone asks for a track.
    waitingForInstructions,
};

/// Plays the music and starts every sound effect. One lives for the whole run.
///
/// The music machine moves in fixed steps, so its fades stand still in a pause while the music plays on.
/// The effect operations do nothing while effects are off, unless they say otherwise.
class soundManager final : public Script {
public:
    using musicAction = zorbel::musicAction;
    using enum zorbel::musicAction;

    static inline Ref<soundManager> sound;

    /// The level track (A) and the main-menu track (B). An intro's volume is its track's full volume.
    Ref<AudioSource> introPSA, loopPSA, introPSB, loopPSB;
    /// Effects that never overlap themselves, and outlive the scene.
    Ref<AudioSource> levelCompleted, missionFailed, redoLast5Beep, drawFrame, clock_beep, tic;
    /// Effects that play as objects of the scene, and remove themselves.
    Template breakSoundPrefab, mirrorDrawSoundPrefab, scaleSoundPrefab, slowSoundPrefab, forbiddenSoundPrefab,
        badVibesSoundPrefab, FASTSoundPrefab, comfortSoundPrefab, planetExplosionPrefab, blackHolePrefab;

    // Music.

    musicAction myMusicAction = playingMainMenuMusic;
    /// The main-menu track has reached its full volume.
    bool iFinishedFadingIn = false;
    /// The menu faded its music out for a level start, and must not restart it.
    bool waitingForNextLevelLoad = false;
    /// The main-menu track's volume now, from 0 to 1.
    float PSBMusicVolume = 0;

    /// Silences both tracks at once. The state, the volumes and the loop count stay as they are.
    void stopAllMusic();
    void switchToPlayingMainMenuMusic() { myMusicAction = playingMainMenuMusic; }
    void switchToPlayingLevelMusic() { myMusicAction = playingLevelMusic; }
    void switchToFadingOutMainMenuMusic() { myMusicAction = fadingOutMainMenuMusic; }
    void switchToFadingOutLevelMusic() { myMusicAction = fadingOutLevelMusic; }

    // Effects that play once.

    /// A bounce on a mirror or a crystal.
    void playBreakSFX();
    /// A refused action.
    void playForbiddenSFX();
    /// A ripple starts.
    void playBadVibesSFX();
    /// A tap on the waiting Zorbel, or a stroke too close to it.
    void playScaleSFX();
    void playSlowSFX();
    void levelCompletedSFX();
    void missionFailedSFX();
    /// The five-bounce rewind counts down.
    void redoLast5BeepPlay();
    /// The play frame starts being drawn.
    void drawFramePlay();
    /// One of the stopwatch's last seconds. Without music a tick joins the beep.
    void clocBeepPlay();
    /// Stops the beep, whatever the settings say. The tick ends by itself.
    void clocBeepStop();

    // The fast mirror.

    void playFASTSFX();
    /// Fades it out.
    void stopFASTSFX();
    void pauseFASTSFX();
    void unPauseFASTSFX();

    // A stroke or a crystal's outline being drawn. Ending it works whatever the settings say.

    void mirrorCreationSFXPlay();
    /// Fades it out.
    void mirrorCreationSFXStop();
    /// Silences it at once, and for good.
    void mirrorCreationSFXPause();

    // The comfort zone.

    /// Fades it in, unless a panel is open or the player is leaving the level.
    void playComfortSFX();
    /// Fades it out.
    void stopComfortSFX();
    void stopComfortSFXAbruptly();
    /// Removes its objects, before a scene change.
    void destroyComfortSFX();

    // The exploding planet, and the black hole that it leaves.

    void playPlanetExplosionSFX();
    void pausePlanetExplosionSFX();
    void unPausePlanetExplosionSFX();
    void playBlackHoleSFX();
    void pauseBlackHoleSFX();
    void unPauseBlackHoleSFX();

private:
    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;

    void playMainMenuMusic();
    void fadeInMainMenuMusic();
    void countMainMenuLoops();
    void playLevelMusic();
    void fadeOutMainMenuMusic();
    void fadeOutLevelMusic();
    void endFadeOut();
    /// Starts the intro unless this cycle has had it. True if it did.
    bool startIntro(AudioSource& intro, const AudioSource& loop);
    /// Starts the loop once the intro is over. True if it did.
    bool startLoop(const AudioSource& intro, AudioSource& loop) const;
    void setLevelVolume(float volume);
    void setMainMenuVolume(float volume);
    void drawLoopTimes() { playPSBLoopTimes = random().integer(2, 4); }

    bool iStartedTheIntro = false;
    /// The loop passes that end a main-menu cycle, and those counted so far.
    int playPSBLoopTimes = 1;
    int PSBLoopCounter = 0;
    /// Seconds into the main-menu loop at the last step in which it played.
    float previousLoopMusicTime = 0;
    float initialPSAMusicVolume = 0;
    float initialPSBMusicVolume = 0;
    float PSAMusicVolume = 0;
    /// The name of the scene in which the manager started.
    std::string scene;
};

}  // namespace zorbel
