/*
 * Records the bot's play of one level as a tape, stores tapes in a file, and replays them while
 * checking that the game does the same again. Recording and replay both empty the save folder,
 * skip the introductions, spend the same number of frames in the menu and then request the level,
 * so that their frames line up. In each frame the touch goes in first, the game runs, and then its
 * outcome is read back. A replay compares that outcome with the recorded one until it is told to
 * retry.
 */
#include "bench/tape.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <fstream>

#include "body/eyes.h"
#include "body/finger.h"
#include "brain/player.h"
#include "engine/physics/body.h"
#include "harness/harness.h"
#include "levels/level_state.h"
#include "platform/files.h"
#include "state/singleton.h"

namespace zorbel::bench {
namespace {

/// Long enough for the splash to be over.
constexpr int kFramesInMenu = 70;
/// Enough for the canvas to warm up, as it does behind the splash.
constexpr int kFramesOfSplashDrawn = 15;
/// Long enough for a panel to open and count its diamonds.
constexpr int kFramesOnPanel = 180;
// In frames, 18,000 in all. The launch and the flight share this limit, and the frames on the
// panel come on top of it.
constexpr std::size_t kLongestTape = 5 * 60 * 60;

void requestLevel(std::size_t row) {
    game().theLevel = levelCatalogue().at(row).key;
    game().world().loadScene(scenes::kLevel);
}

// Needs a Zorbel in the scene, so it is asked only after a frame has been played, the first of
// which loads the level.
bool zorbelMoves() {
    return game().world().find(tags::kZorbel)->get<Body>().velocity != Vec2{};
}

/// Completes a frame of a tape with what the game has just seen and done.
void noteOutcome(TapeFrame& frame) {
    World& world = game().world();
    frame.input = world.input;
    if (const Node* zorbel = world.find(tags::kZorbel)) frame.zorbel = zorbel->transform().position();
    frame.bounces = game().thisLevelReflections;
    frame.scenes = static_cast<std::uint32_t>(world.scenesLoaded());
}

// A bool or a Vec2 goes to its own overload below, since a plain function wins over a template
// that matches equally well.
template <typename Number>
std::string shown(Number value) {
    return fmt::format("{}", value);
}
std::string shown(bool value) {
    return value ? "yes" : "no";
}
std::string shown(Vec2 value) {
    return fmt::format("({}, {})", value.x, value.y);
}

/// What a replayed frame has that its recording has not, if anything.
std::string differences(const TapeFrame& replayed, const TapeFrame& recorded) {
    std::vector<std::string> found;
    const auto compare = [&](std::string_view what, const auto& now, const auto& then) {
        if (now != then) found.push_back(fmt::format("{} {} (recorded {})", what, shown(now), shown(then)));
    };
    // These are compared without any tolerance, positions included, because a deterministic game
    // has to repeat them exactly.
    const InputState &now = replayed.input, &then = recorded.input;
    compare("pointer", now.pointer, then.pointer);
    compare("held", now.held, then.held);
    compare("pressed", now.pressed, then.pressed);
    compare("released", now.released, then.released);
    compare("cancelled", now.cancelled, then.cancelled);
    compare("touching", now.touching, then.touching);
    compare("wheel", now.wheel, then.wheel);
    compare("back", now.back, then.back);
    compare("the Zorbel at", replayed.zorbel, recorded.zorbel);
    compare("bounces", replayed.bounces, recorded.bounces);
    compare("scenes loaded", replayed.scenes, recorded.scenes);
    // With nothing found this is an empty string, which Replay::frame takes as a match.
    return fmt::format("{}", fmt::join(found, ", "));
}

}  // namespace

const Platform& withNewSave(const Platform& platform) {
    const Files& files = *platform.files;
    files.exists(".");  // waits for the writes under way
    // This deletes the whole folder with all it holds, so pass only a platform whose saved data
    // may be lost. It has to happen before a game boots from that folder.
    std::filesystem::remove_all(files.folder());
    std::filesystem::create_directories(files.folder());
    return platform;
}

void skipIntroductions() {
    game().firstIntroSceneCompleted = game().secondIntroSceneCompleted = game().heAgreedWithPrivacy = true;
    // Drops the scene load that the boot may have under way, so that the main menu is the one to
    // come.
    game().world().cancelSceneLoad();
    game().world().loadScene(scenes::kMainMenu);
}

Tape record(const Options& options, std::size_t row) {
    Tape tape{.row = row};
    Harness play{options, {.adjustPlatform = withNewSave}};
    skipIntroductions();
    play.step(kFramesInMenu);
    // Only asks for the level. The first frame played below loads it, and so the load is frame 0
    // of the tape.
    requestLevel(row);

    const bot::Limits limits;
    bot::Eyes eyes{play, limits};
    bot::Finger finger{play, limits, options.seed};
    bot::Player player{limits};
    // The touch is made before the step, so the game sees it in this very frame. The reference
    // stays valid because nothing is added to the frames until the outcome has been noted.
    const auto playFrame = [&] {
        TapeFrame& frame = tape.frames.emplace_back(TapeFrame{.touch = finger.move()});
        play.step();
        noteOutcome(frame);
    };
    const auto playUntil = [&](bool (*condition)()) {
        do {
            playFrame();
            if (const bot::Sight* sight = eyes.look()) finger.start(player.act(*sight, finger.isFree()));
        } while (!condition() && tape.frames.size() < kLongestTape);
    };

    playUntil(zorbelMoves);
    // If the Zorbel is first seen moving after the frame with index 119, the tape holds 120
    // frames, and the flight counts from index 120.
    tape.launch = tape.frames.size();
    playUntil([] { return level().thereIsAPanelOnTheScreen(); });
    tape.end = tape.frames.size();
    // The eyes and the player are no longer asked, so the finger completes a stroke under way but
    // begins no other.
    for (int i = 0; i < kFramesOnPanel; ++i) playFrame();
    return tape;
}

void writeTapes(const std::filesystem::path& file, const std::vector<Tape>& tapes) {
    std::ofstream out{file, std::ios::binary};
    for (const Tape& tape : tapes) {
        out << fmt::format("{} {} {} {}\n", tape.row, tape.launch, tape.end, tape.frames.size());
        // The frames are written as they lie in memory, so the reader has to be built with the
        // same layout of TapeFrame.
        out.write(reinterpret_cast<const char*>(tape.frames.data()), tape.frames.size() * sizeof(TapeFrame));
    }
}

void forEachTapeIn(const std::filesystem::path& file, const std::function<void(const Tape&)>& visit) {
    std::ifstream in{file, std::ios::binary};
    // One tape is reused for all of them, so what a visitor gets holds only until it returns. A
    // Replay made from it must not outlive the visit.
    Tape tape;
    for (std::size_t count; in >> tape.row >> tape.launch >> tape.end >> count;) {
        tape.frames.resize(count);
        // Skips just the newline after the count. Skipping whitespace in general could swallow the
        // first bytes of the frames.
        in.ignore().read(reinterpret_cast<char*>(tape.frames.data()), count * sizeof(TapeFrame));
        visit(tape);
    }
}

Replay::Replay(const Platform& platform, const Options& options, const Tape& tape,
               const std::function<void()>& present)
    : tape_(tape), game_(withNewSave(platform), options.settings, options.seed) {
    // The tape was recorded on a new host, with nothing pressed and the pointer in the corner.
    *platform.input = {};
    skipIntroductions();
    for (int i = 1; i <= kFramesInMenu; ++i) {
        // With a callback, frames 1 to 15 and frame 70 are drawn, which makes 16 pictures.
        const bool drawn = present && (i <= kFramesOfSplashDrawn || i == kFramesInMenu);
        game_.frame(Harness::kFrame, drawn);
        if (drawn) present();
    }
    requestLevel(tape.row);
}

void Replay::frame(bool drawn) {
    // The position moves on before the check, so the message below counts frames from 1. Playing
    // past the end of the tape throws std::out_of_range.
    const TapeFrame& recorded = tape_.frames.at(position_++);
    recorded.touch.giveTo(*world().platform().input);
    game_.frame(Harness::kFrame, drawn);
    if (!followsTape_) return;

    TapeFrame replayed{.touch = recorded.touch};
    noteOutcome(replayed);
    if (const std::string found = differences(replayed, recorded); !found.empty())
        throw std::runtime_error(
            fmt::format("the replay of {} went astray in frame {}: {}", tape_.level().key, position_, found));
}

void Replay::retry() {
    world().loadScene(scenes::kLevel);
    // The position is kept, so later frames still hand over the rest of the tape's touches, but
    // their outcome is not compared.
    followsTape_ = false;
}

}  // namespace zorbel::bench
