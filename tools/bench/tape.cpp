#include "bench/tape.h"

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
constexpr std::size_t kLongestTape = 5 * 60 * 60;

void requestLevel(std::size_t row) {
    game().theLevel = levelCatalogue().at(row).key;
    game().world().loadScene(scenes::kLevel);
}

bool zorbelMoves() {
    return game().world().find(tags::kZorbel)->get<Body>().velocity != Vec2{};
}

}  // namespace

const Platform& withNewSave(const Platform& platform) {
    const Files& files = *platform.files;
    files.exists(".");  // waits for the writes under way
    std::filesystem::remove_all(files.folder());
    std::filesystem::create_directories(files.folder());
    return platform;
}

void skipIntroductions() {
    game().firstIntroSceneCompleted = game().secondIntroSceneCompleted = game().heAgreedWithPrivacy = true;
    game().world().cancelSceneLoad();
    game().world().loadScene(scenes::kMainMenu);
}

Tape record(const Options& options, std::size_t row) {
    Tape tape{.row = row};
    Harness play{options, {.adjustPlatform = withNewSave}};
    skipIntroductions();
    play.step(kFramesInMenu);
    requestLevel(row);

    const bot::Limits limits;
    bot::Eyes eyes{play, limits};
    bot::Finger finger{play, limits, options.seed};
    bot::Player player{limits};
    const auto playFrame = [&] {
        finger.move();
        play.step();
        tape.frames.push_back(play.world().input);
    };
    const auto playUntil = [&](bool (*condition)()) {
        do {
            playFrame();
            if (const bot::Sight* sight = eyes.look()) finger.start(player.act(*sight, finger.isFree()));
        } while (!condition() && tape.frames.size() < kLongestTape);
    };

    playUntil(zorbelMoves);
    tape.launch = tape.frames.size();
    playUntil([] { return level().thereIsAPanelOnTheScreen(); });
    tape.end = tape.frames.size();
    tape.bounces = game().thisLevelReflections;
    for (int i = 0; i < kFramesOnPanel; ++i) playFrame();
    return tape;
}

void writeTapes(const std::filesystem::path& file, const std::vector<Tape>& tapes) {
    std::ofstream out{file, std::ios::binary};
    for (const Tape& tape : tapes) {
        out << fmt::format("{} {} {} {} {}\n", tape.row, tape.launch, tape.end, tape.bounces,
                           tape.frames.size());
        out.write(reinterpret_cast<const char*>(tape.frames.data()), tape.frames.size() * sizeof(InputState));
    }
}

void forEachTapeIn(const std::filesystem::path& file, const std::function<void(const Tape&)>& visit) {
    std::ifstream in{file, std::ios::binary};
    Tape tape;
    for (std::size_t count; in >> tape.row >> tape.launch >> tape.end >> tape.bounces >> count;) {
        tape.frames.resize(count);
        in.ignore().read(reinterpret_cast<char*>(tape.frames.data()), count * sizeof(InputState));
        visit(tape);
    }
}

Replay::Replay(const Platform& platform, const Options& options, const Tape& tape,
               const std::function<void()>& present)
    : tape_(tape), game_(withNewSave(platform), options.settings, options.seed) {
    skipIntroductions();
    for (int i = 1; i <= kFramesInMenu; ++i) {
        const bool drawn = present && (i <= kFramesOfSplashDrawn || i == kFramesInMenu);
        game_.frame(Harness::kFrame, drawn);
        if (drawn) present();
    }
    requestLevel(tape.row);
}

void Replay::frame(bool drawn) {
    InputQueue& finger = *world().platform().input;
    const InputState& input = tape_.frames.at(position_++);
    // The tape holds what the game saw, and a press that something arrived over goes out of its sight
    // without a release: lifting the finger there hides the rest of it just as well.
    if (input.pressed) {
        finger.press(input.pointer, InputQueue::Source::Finger);
        fingerDown_ = true;
    } else if (fingerDown_ && !input.held) {
        finger.release();
        fingerDown_ = false;
    } else if (input.held) {
        finger.move(input.pointer);
    }

    game_.frame(Harness::kFrame, drawn);
    if (position_ == tape_.end && game().thisLevelReflections != tape_.bounces)
        throw std::runtime_error("the replay of " + tape_.level().key + " has gone astray");
}

}  // namespace zorbel::bench
