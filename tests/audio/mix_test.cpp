// What comes out of the mixer.

#include <algorithm>

#include "audio/sound_test.h"
#include "host/desktop/asset_folder.h"
#include "host/sound/wav_file.h"
#include "support/game_test.h"

namespace zorbel {
namespace {

using Samples = std::vector<std::int16_t>;

// Frames are counted per moment and samples per channel, hence the product. A failed read fails
// the test, but the buffer is still returned, as GoogleTest's fatal checks need a function that
// returns nothing.
Samples readSamples(WavReader& file, long first, long frames) {
    Samples samples(frames * kChannels);
    EXPECT_TRUE(file.read(first, samples));
    return samples;
}

int peak(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The minus works on an `int`, so the lowest sample, -32768, becomes 32768 and does not
    // overflow.
    return std::max<int>(-lowest, highest);
}

double rms(const Samples& samples) {
    double sum = 0;
    // Samples are widened to `double` before they are squared. An empty range would divide zero by
    // zero.
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

/// How sharply the wave bends at its worst; a click is a sharp bend.
int sharpestBend(const Samples& samples) {
    int sharpest = 0;
    for (std::size_t i = 2 * kChannels; i < samples.size(); ++i) {
        // Compares a sample with the two before it in the same channel. A straight 0, 100, 200
        // gives 0, while the peak 0, 100, 0 gives -200 and counts as 200.
        const int bend = samples[i] - 2 * samples[i - kChannels] + samples[i - 2 * kChannels];
        sharpest = std::max(sharpest, std::abs(bend));
    }
    return sharpest;
}

class Mix : public SoundTest {
protected:
    Mix() : SoundTest("mix.wav") {}

    /// The recording's last seconds.
    Samples last(float seconds) {
        // Opened anew at each call, as the recording grows with the frames played.
        WavReader file(folder.path() / "mix.wav");
        const long frames = std::lround(seconds * kSampleRate);
        return readSamples(file, file.frames() - frames, frames);
    }

    Samples listen(float seconds) {
        wait(seconds);
        // One millisecond short, so that rounding cannot reach back to sound from before the wait.
        return last(seconds - 0.001f);
    }

    static constexpr int kAudible = 1000;
};

TEST_F(Mix, FollowsTheSettingsEvenWhileAnIntroRingsOn) {
    boot(true);
    EXPECT_GT(peak(listen(3)), kAudible);

    framesUntil([] { return sound().loopPSB->isPlaying(); });
    game().soundIsOn = false;
    // Gives the voices time to fall silent before the second that must be exactly zero.
    wait(0.25f);
    EXPECT_EQ(peak(listen(1)), 0);
    sound().playBreakSFX();
    EXPECT_GT(peak(listen(1.5f)), kAudible);

    game().soundFXIsOn = false;
    sound().playBreakSFX();
    game().playClick();
    EXPECT_EQ(peak(listen(1)), 0);
}

TEST_F(Mix, AnIntroRunsIntoItsLoopWithoutAGap) {
    boot(true);
    for (const bool level : {false, true}) {
        if (level) {
            sound().stopAllMusic();
            sound().switchToPlayingLevelMusic();
        }
        framesUntil([&] { return (level ? sound().loopPSA : sound().loopPSB)->isPlaying(); });
        const double before = rms(last(1));
        // 0.017 seconds is about one frame, the one in which the loop took over. A gap there would
        // be lost in the average of a whole second.
        EXPECT_GT(rms(last(0.017f)), before / 4);
        // Follows the half second after the change in ten windows of 0.05 seconds, each held to
        // within a factor of four of the level before it.
        for (int i = 0; i < 10; ++i) {
            const double after = rms(listen(0.05f));
            EXPECT_GT(after, before / 4);
            EXPECT_LT(after, before * 4);
        }
    }
}

TEST_F(Mix, AVoiceLoopsStopsAndResumesWithoutAClick) {
    boot(false);
    sound().playBlackHoleSFX();
    step();
    // The hum alone is so smooth that any break in it stands out.
    sourceOf("black_hole_wind")->setEnabled(false);
    wait(5);
    // Sets the measure for the voice's own smoothness, which the last check multiplies by three.
    const int smooth = sharpestBend(listen(2));
    wait(12);
    sound().pauseBlackHoleSFX();
    wait(0.25f);
    EXPECT_EQ(peak(listen(0.25f)), 0);
    sound().unPauseBlackHoleSFX();
    EXPECT_GT(peak(listen(0.5f)), kAudible);
    // One second has passed since the pause, so 13 seconds take in the stop, the silence, the
    // return and the 12 seconds of looping before them.
    EXPECT_LT(sharpestBend(last(13)), 3 * smooth);
}

TEST_F(Mix, MoreBouncesThanVoicesNeitherClipNorLeakNorLoseTheMusic) {
    boot(true);
    step();
    const std::size_t restingCount = world.nodeCount();
    sound().stopAllMusic();
    sound().myMusicAction = musicAction::waitingForInstructions;
    for (int frame = 0; frame < 60; ++frame) {
        // Makes 300 bounces in one second, and the music has to start in the middle of them.
        for (int i = 0; i < 5; ++i) sound().playBreakSFX();
        if (frame == 30) sound().switchToPlayingLevelMusic();
        step();
    }
    // 32767 is the largest 16-bit sample, so a peak below it means that nothing was cut off.
    EXPECT_LT(peak(last(1)), 32767);

    wait(2);
    EXPECT_EQ(world.nodeCount(), restingCount);
    // The bounces are gone by now, so what is heard is the music, which must have got a voice in
    // the crowd.
    EXPECT_GT(peak(listen(1)), kAudible);
}

TEST(Clips, StartAndEndAtRestOrMeetTheirOwnLoop) {
    const std::filesystem::path folder = assetFolder() / "sounds";
    const std::string loops[] = {"menu_loop", "level_loop",     "draw_burn",      "draw_organ",
                                 "comfort",   "black_hole_hum", "black_hole_wind"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().filename());
        WavReader clip(entry.path());
        ASSERT_GT(clip.length(), 0);
        EXPECT_EQ(peak(readSamples(clip, 0, 1)), 0);

        constexpr long kFrames = 16;
        const long end = clip.frames() - kFrames;
        Samples ending = readSamples(clip, end, kFrames);
        // A looping clip need not end in silence, but its last 16 frames must match those one
        // `length()` earlier. The subtraction leaves only the difference, so the same limit of 1
        // serves both kinds.
        if (std::ranges::count(loops, entry.path().stem().string())) {
            const Samples passEarlier = readSamples(clip, end - clip.length(), kFrames);
            std::ranges::transform(ending, passEarlier, ending.begin(), std::minus{});
        }
        EXPECT_LE(peak(ending), 1);
    }
}

TEST_F(GameTest, TheMenuHasMusic) {
    // Has to be set before the game starts, as the recording is opened with the host.
    options.host.audioOut = folder.path() / "mix.wav";
    startInMenu();
    play->wait(1);
    WavReader file(options.host.audioOut);
    EXPECT_GT(peak(readSamples(file, file.frames() - kSampleRate, kSampleRate)), 1000);
}

}  // namespace
}  // namespace zorbel
