/*
 * Records one run of the automatic player and replays it, once unchanged through a file and once
 * with a touch missing. A replay that departs from its recording throws, and the message names the
 * level and the frame. The recording is made once for all tests and shared, so a test that alters
 * it works on a copy.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "bench/tape.h"
#include "harness/temp_folder.h"
#include "host/headless/headless_host.h"

namespace zorbel::bench {
namespace {

using testing::HasSubstr;
using Kind = bot::Touch::Kind;

class Tapes : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before the recording; the replays then use the same options.
        options().host.dataDir = folder().path();
        taped() = record(options(), 0);
    }

    static TempFolder& folder() {
        static TempFolder folder;
        return folder;
    }
    static Options& options() {
        static Options options;
        return options;
    }
    /// The automatic player's run of the first level.
    static Tape& taped() {
        static Tape tape;
        return tape;
    }

    /// Plays a tape to its end on the headless host.
    static void replay(const Tape& tape) {
        // Declared before the replay, which uses its platform, and so destroyed after it.
        HeadlessHost host{options().host, false};
        Replay replay{host.platform(), options(), tape};
        while (!replay.finished()) replay.frame(false);
    }
};

TEST_F(Tapes, AReplayThroughAFileSeesWhatTheRecordingSaw) {
    const Tape& tape = taped();
    ASSERT_LT(tape.launch, tape.end);
    // Without a press on the tape, the replay would prove nothing about input.
    ASSERT_TRUE(std::ranges::any_of(tape.frames, [](const TapeFrame& frame) { return frame.input.pressed; }));

    const std::filesystem::path file = folder().path() / "tapes";
    // Two tapes in one file show that the reader finds where one ends and the next begins.
    writeTapes(file, {tape, tape});
    int read = 0;
    forEachTapeIn(file, [&](const Tape& again) {
        ++read;
        EXPECT_EQ(std::tuple(again.row, again.launch, again.end, again.frames.size()),
                  std::tuple(tape.row, tape.launch, tape.end, tape.frames.size()));
        EXPECT_NO_THROW(replay(again));
    });
    EXPECT_EQ(read, 2);
}

TEST_F(Tapes, ATouchLostFromTheTapeIsNamedWithItsLevelAndFrame) {
    Tape tape = taped();
    // The finger's first press goes missing, and the rest of its frames come one early.
    const auto lost =
        std::ranges::find(tape.frames, Kind::Down, [](const TapeFrame& frame) { return frame.touch.kind; });
    ASSERT_NE(lost, tape.frames.end());
    // Moves only the touches forward; the recorded input stays where it was. If the press was in
    // frame 41, that frame now gets the touch of frame 42 and no longer matches.
    for (auto frame = lost; frame + 1 != tape.frames.end(); ++frame) frame->touch = (frame + 1)->touch;
    tape.frames.back().touch = {};

    // Frames are numbered from one, so index 40 is reported as 41.
    const std::size_t number = lost - tape.frames.begin() + 1;
    try {
        replay(tape);
        FAIL() << "the replay went on";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(
            failure.what(),
            HasSubstr(fmt::format("the replay of {} went astray in frame {}: ", tape.level().key, number)));
        EXPECT_THAT(failure.what(), HasSubstr("pressed no (recorded yes)"));
    }
}

}  // namespace
}  // namespace zorbel::bench
