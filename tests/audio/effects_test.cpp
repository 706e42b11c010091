/*
 * Starts and ends the sound manager's effects in a scene without a level and checks which clips
 * play, how loud they are and whether their nodes go away. `SetUp` silences the music and counts
 * the nodes at rest, and `allRemoved` compares with that count later. Cases in a loop share one
 * manager and one scene, so a case has to end its sounds before the next begins. Time passes only
 * through the frames that a test plays, sixty to the second.
 */
#include <gmock/gmock.h>

#include "audio/sound_test.h"
#include "levels/level_state.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Operation = void (soundManager::*)();

class Effects : public SoundTest {
protected:
    /// With music switched on, but none playing.
    void SetUp() override {
        boot(true);
        step();
        // Stops the music and parks its state, so that `playing()` lists effects alone.
        sound().stopAllMusic();
        sound().myMusicAction = musicAction::waitingForInstructions;
        // Counted after the first frame, so the nodes that stay with the manager belong to the
        // resting number.
        restingCount = world.nodeCount();
    }

    bool allRemoved() { return world.nodeCount() == restingCount; }

    std::size_t restingCount = 0;
};

TEST_F(Effects, EachPlaysItsClipsByEitherSettingAndLeavesNothingBehind) {
    const struct {
        std::function<void(soundManager&)> start;
        std::vector<std::string> clips;
        // Null for a clip that ends by itself. The comfort and mirror sounds loop and need a call
        // to end them.
        Operation end = nullptr;
    } cases[] = {
        {[](soundManager&) { game().playClick(); }, {"click"}},
        {&soundManager::playBreakSFX, {"breakSound/break_2", "breakSound/break_4"}},
        {&soundManager::playForbiddenSFX, {"forbidden"}},
        {&soundManager::playBadVibesSFX, {"bad_vibes"}},
        {&soundManager::playScaleSFX, {"scale"}},
        {&soundManager::playSlowSFX, {"slow"}},
        {&soundManager::levelCompletedSFX, {"level_completed"}},
        {&soundManager::missionFailedSFX, {"mission_failed"}},
        {&soundManager::redoLast5BeepPlay, {"rewind"}},
        {&soundManager::drawFramePlay, {"draw_frame"}},
        {&soundManager::playFASTSFX, {"fast"}},
        {&soundManager::playPlanetExplosionSFX, {"planet_explosion"}},
        {&soundManager::playComfortSFX, {"comfort"}, &soundManager::stopComfortSFX},
        {&soundManager::playComfortSFX, {"comfort"}, &soundManager::stopComfortSFXAbruptly},
        {&soundManager::playComfortSFX, {"comfort"}, &soundManager::destroyComfortSFX},
        {&soundManager::mirrorCreationSFXPlay,
         {"draw_burn", "draw_organ"},
         &soundManager::mirrorCreationSFXStop},
    };
    for (const auto& [music, effects] : {std::pair{true, false}, {false, true}, {false, false}}) {
        game().soundIsOn = music;
        game().soundFXIsOn = effects;
        for (const auto& effect : cases) {
            SCOPED_TRACE(testing::Message()
                         << effect.clips[0] << ", music " << music << ", effects " << effects);
            effect.start(sound());
            step(3);
            // One of the two settings is enough for an effect to play; it stays silent only when
            // both are off.
            EXPECT_EQ(playing(), music || effects ? effect.clips : std::vector<std::string>{});
            if (effect.end) (sound().*effect.end)();
            // Has to outlast the longest of the clips, and the fading of those that were ended by
            // a call.
            wait(4.1f);
            EXPECT_THAT(playing(), IsEmpty());
            EXPECT_TRUE(allRemoved());
        }
    }
}

TEST_F(Effects, APausedOneWaitsAndGoesOnWhereItWas) {
    const struct {
        std::string clip;
        Operation start, pause, resume;
    } cases[] = {
        {"fast", &soundManager::playFASTSFX, &soundManager::pauseFASTSFX, &soundManager::unPauseFASTSFX},
        {"planet_explosion", &soundManager::playPlanetExplosionSFX, &soundManager::pausePlanetExplosionSFX,
         &soundManager::unPausePlanetExplosionSFX},
        {"black_hole_hum", &soundManager::playBlackHoleSFX, &soundManager::pauseBlackHoleSFX,
         &soundManager::unPauseBlackHoleSFX},
    };
    for (const auto& effect : cases) {
        SCOPED_TRACE(effect.clip);
        EXPECT_TRUE(allRemoved());
        (sound().*effect.start)();
        wait(1.5f);
        const Ref<AudioSource> source = sourceOf(effect.clip);
        const float volume = source->volume();
        (sound().*effect.pause)();
        wait(10);
        // A source that is paused for ten seconds must not be taken for a finished one and
        // removed.
        ASSERT_TRUE(source);
        EXPECT_THAT(playing(), IsEmpty());

        (sound().*effect.resume)();
        wait(1);
        // 1.5 seconds before the pause and 1 after it make 2.5; the 10 seconds in between do not
        // count.
        EXPECT_NEAR(source->position(), 2.5f, 0.02f);
        EXPECT_GE(source->volume(), volume);
        // Lets the first two effects run out, as the next case expects nothing left over. The
        // black hole goes on, so the final check finds its hum and its wind, both resumed.
        wait(2);
    }
    EXPECT_THAT(playing(), ElementsAre("black_hole_hum", "black_hole_wind"));
}

TEST_F(Effects, TheFastSoundFadesOutWhenItsMirrorIsGone) {
    sound().playFASTSFX();
    step();
    const float volume = sourceOf("fast")->volume();
    sound().stopFASTSFX();
    // The fade takes 0.02 from the volume in each frame. From 0.4, for example, it would last 20
    // frames, and about two more pass until the node is gone.
    EXPECT_NEAR(framesUntil([&] { return allRemoved(); }), volume / 0.02f + 2, 1.5);
}

TEST_F(Effects, TheBlackHoleSwellsAndItsWindFollowsASecondLater) {
    sound().playBlackHoleSFX();
    // The two waits lie on either side of the full second: at 0.9 only the hum plays, at 1.7 the
    // wind has joined in.
    wait(0.9f);
    EXPECT_THAT(playing(), ElementsAre("black_hole_hum"));
    EXPECT_NEAR(sourceOf("black_hole_hum")->volume(), 0.08f, 1e-4);
    wait(0.8f);
    EXPECT_NEAR(sourceOf("black_hole_wind")->volume(), 0.06f, 1e-4);
}

TEST_F(Effects, APauseEndsTheDrawingSoundForGoodWhateverTheSettings) {
    sound().mirrorCreationSFXPlay();
    wait(1);
    game().soundIsOn = game().soundFXIsOn = false;
    world.time.scale = 0;
    sound().mirrorCreationSFXPause();
    wait(1);
    EXPECT_THAT(playing(), IsEmpty());
    world.time.scale = 1;
    // Also stops at the first sound, so a drawing sound that came back even briefly fails the next
    // check.
    framesUntil([&] { return allRemoved() || !playing().empty(); });
    EXPECT_TRUE(allRemoved());
}

TEST_F(Effects, TheComfortSoundNeverPlaysUnderAPanel) {
    sound().playComfortSFX();
    sound().stopComfortSFXAbruptly();
    step();
    EXPECT_THAT(playing(), IsEmpty()) << "stopped in the frame in which it was made";

    game().theLevel = kFirstLevel;
    load([](World& w) { w.addNode("level").add<LvlVarHolder>(); });
    LvlVarHolder& level = *LvlVarHolder::varHolder;
    // The case that does make the sound comes last, because its node would still be found in a
    // case after it.
    for (const auto& [panel, leaving] : {std::pair{true, false}, {false, true}, {false, false}}) {
        level.setThereIsAPanelOnTheScreen(panel);
        level.wantsGoFromPausePanelToMainMenu = leaving;
        sound().playComfortSFX();
        // Looked up without a frame in between: the node is there at once or not at all.
        EXPECT_EQ(world.find(tags::kComfortSound) == nullptr, panel || leaving);
    }
}

TEST_F(Effects, TheClockTicksOnlyWithoutMusicAndTheTickOutlastsAStop) {
    // The setting chooses the clip: `clock_beep` with music and `tic` without. The stop below ends
    // the first and lets the second ring out, even with both settings off.
    sound().clocBeepPlay();
    EXPECT_THAT(playing(), ElementsAre("clock_beep"));
    game().soundIsOn = false;
    sound().clocBeepPlay();
    EXPECT_THAT(playing(), ElementsAre("clock_beep", "tic"));
    game().soundFXIsOn = false;
    sound().clocBeepStop();
    EXPECT_THAT(playing(), ElementsAre("tic"));
}

TEST_F(Effects, ABouncesLayersFollowTheMusicSettingAndTheirDepth) {
    for (const bool music : {true, false}) {
        game().soundIsOn = music;
        sound().playBreakSFX();
        step();
        EXPECT_FLOAT_EQ(sourceOf("breakSound/break_2")->volume(), music ? 0.1f : 0.25f);
        EXPECT_FLOAT_EQ(sourceOf("breakSound/break_4")->volume(), music ? 0.8f : 0.6f);
        EXPECT_NEAR(sourceOf("breakSound/break_2")->pitch, 1.3f, 0.1f);
        // Lets both layers end, because `sourceOf` takes the first match and could find the old
        // ones in the second pass.
        wait(1);
    }

    // The layer's depth chooses its delay. 0.35 lands in case 3 and 1.45 in case 14, each with a
    // fixed delay, while 1.5 and 0 take the default, which lies between 0.25 and 0.61 seconds.
    const struct {
        float depth, earliest, latest;
        const char* line;
    } cases[] = {{0.35f, 0.02f, 0.02f, "Case 3 processed"},
                 {1.45f, 1.28f, 1.28f, "Case 14 processed"},
                 {1.5f, 0.25f, 0.61f, "Case default processed"},
                 {0, 0.25f, 0.61f, "Case default processed"}};
    for (const auto& layer : cases) {
        host.logLines().clear();
        world.spawn(sound().breakSoundPrefab, {Vec3{0, 0, layer.depth}});
        const float delay = framesUntil([&] { return !playing().empty(); }) / 60.0f;
        EXPECT_GE(delay, layer.earliest);
        // Allows two frames for the start: a delay of 0.02 seconds may be seen after 3 frames,
        // which is 0.05 and below 0.06.
        EXPECT_LE(delay, layer.latest + 0.04f);
        EXPECT_THAT(host.logLines(), ElementsAre(layer.line));
        // The next layer's delay is counted up to the first sound, so the scene must be silent
        // again.
        framesUntil([&] { return allRemoved(); });
    }
}

}  // namespace
}  // namespace zorbel
