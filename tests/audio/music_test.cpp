/*
 * Follows the music through its states by counting frames and comparing them with clip lengths and
 * fade steps. The sources ending in `PSB` play the menu's intro and loop, those ending in `PSA`
 * the level's. Most transitions are awaited with `framesUntil`, whose count is then the measured
 * length.
 */
#include <gmock/gmock.h>

#include "audio/sound_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Music = SoundTest;

TEST_F(Music, TheMenuFadesInThenPlaysItsIntroTwoOrThreeLoopsAndBeginsAgain) {
    boot(true);
    // Read before the first frame, in which the fade brings the volume down to 0.01.
    const float fullVolume = sound().introPSB->volume();
    step();
    EXPECT_THAT(playing(), ElementsAre("music/menu_intro"));
    EXPECT_FLOAT_EQ(sound().introPSB->volume(), 0.01f);
    step(29);
    // 30 frames of 0.01 make 0.3. The loop rises along with the intro although it is not playing
    // yet.
    EXPECT_NEAR(sound().loopPSB->volume(), 0.3f, 1e-4);

    AudioOutput& output = *host.platform().audio;
    // Adds the 30 frames already played, so the sum runs from the intro's start.
    const int introFrames = 30 + framesUntil([] { return sound().loopPSB->isPlaying(); });
    EXPECT_NEAR(introFrames, output.duration("music/menu_intro") * 60, 2.5);
    EXPECT_NEAR(sound().loopPSB->volume(), fullVolume, 0.011f);

    const float passes = framesUntil([] { return sound().introPSB->isPlaying(); }) / 60.0f /
                         output.duration("music/menu_loop");
    EXPECT_THAT(passes, testing::AnyOf(testing::FloatNear(2, 0.01f), testing::FloatNear(3, 0.01f)));
    EXPECT_THAT(playing(), ElementsAre("music/menu_intro"));
    EXPECT_THAT(host.logLines(), testing::Contains(testing::MatchesRegex("playPSBLoopTimes=[23]")));
}

TEST_F(Music, FadesFromTheMenuToALevelAndOutAgain) {
    const auto waiting = [] { return sound().myMusicAction == musicAction::waitingForInstructions; };
    boot(true);
    const float levelVolume = sound().introPSA->volume();
    wait(2);

    const float menuVolume = sound().PSBMusicVolume;
    sound().switchToFadingOutMainMenuMusic();
    sound().waitingForNextLevelLoad = true;
    // The menu fades by 0.01 a frame, so a volume of 0.5 would take 50 frames and one more to
    // change state.
    EXPECT_NEAR(framesUntil(waiting), menuVolume / 0.01f + 1, 1.5);
    wait(1);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_TRUE(sound().waitingForNextLevelLoad);
    EXPECT_FALSE(sound().iFinishedFadingIn);

    sound().switchToPlayingLevelMusic();
    step();
    EXPECT_THAT(playing(), ElementsAre("music/level_intro"));
    EXPECT_FALSE(sound().waitingForNextLevelLoad);
    // The music has to play on through a change of scene.
    load([](World&) {});
    wait(150);
    EXPECT_THAT(playing(), ElementsAre("music/level_loop"));

    sound().switchToFadingOutLevelMusic();
    // The level fades by 0.04 a frame, four times as fast as the menu.
    EXPECT_NEAR(framesUntil(waiting), levelVolume / 0.04f + 1, 1.5);
    EXPECT_THAT(playing(), IsEmpty());
    // The fade must give the sources their volume back, or the next level would start silent.
    EXPECT_EQ(sound().introPSA->volume(), levelVolume);
    EXPECT_EQ(sound().loopPSA->volume(), levelVolume);
}

TEST_F(Music, APauseHoldsTheFadeAndTheSettingStopsTheSoundButNotTheState) {
    boot(true);
    wait(0.5f);
    const float volume = sound().PSBMusicVolume;
    world.time.scale = 0;
    wait(1);
    EXPECT_EQ(sound().PSBMusicVolume, volume);
    // Half a second before the pause and one during it: the fade stands still, but the clip plays
    // on.
    EXPECT_NEAR(sound().introPSB->position(), 1.5f, 0.02f);

    world.time.scale = 1;
    game().soundIsOn = false;
    step();
    EXPECT_THAT(playing(), IsEmpty());
    game().soundIsOn = true;
    step();
    EXPECT_THAT(playing(), ElementsAre("music/menu_intro"));
    // Switching the setting back on starts the clip from its beginning and does not resume it.
    EXPECT_LT(sound().introPSB->position(), 0.02f);
}

TEST_F(Music, ASecondManagerRemovesItself) {
    boot(true);
    step();
    const soundManager* first = &sound();
    load([](World& w) { addSounds(w, game()); });
    step();
    // The survivor must be the first manager itself, not merely one of the two.
    EXPECT_THAT(world.findComponents<soundManager>(), ElementsAre(first));
    EXPECT_THAT(playing(), ElementsAre("music/menu_intro"));
}

}  // namespace
}  // namespace zorbel
