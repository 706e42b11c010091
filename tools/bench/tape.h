#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "body/finger.h"
#include "levels/level_catalogue.h"
#include "platform/input.h"

namespace zorbel::bench {

/// One frame of a tape.
struct TapeFrame {
    /// What the finger did before it.
    bot::Touch touch;
    /// What the game saw of the finger, once its router had withheld what was not meant for the scripts.
    InputState input;
    /// What the game made of it by the frame's end: where the Zorbel was, the origin while there is none,
    /// how often it had bounced, and how many scenes had been loaded.
    Vec2 zorbel;
    int bounces = 0;
    std::uint32_t scenes = 0;
};

/// What a player's finger did in one level, frame by frame, from the load until the closing panel has
/// opened, and what the game did with it. The game is deterministic, so a tape brings back real play on any
/// host, without the player's own thinking being measured, and a replay that sees anything else in a frame
/// has gone astray.
struct Tape {
    /// Its position in the level catalogue.
    std::size_t row = 0;
    /// The Zorbel flies from the first of these frames to the second.
    std::size_t launch = 0, end = 0;
    std::vector<TapeFrame> frames;

    const LevelEntry& level() const { return levelCatalogue().at(row); }
};

/// Empties the platform's data folder, so that every run starts alike, and gives the platform back.
const Platform& withNewSave(const Platform& platform);
/// Has a game that has just booted go straight to the main menu.
void skipIntroductions();

/// Has the automatic player try the level in a row of the catalogue once, on the headless host.
Tape record(const Options& options, std::size_t row);

/// Tapes pass from one process to another through a file.
void writeTapes(const std::filesystem::path& file, const std::vector<Tape>& tapes);
/// Reads them one at a time, so that they take no memory to speak of.
void forEachTapeIn(const std::filesystem::path& file, const std::function<void(const Tape&)>& visit);

/// A game that a tape plays.
class Replay {
public:
    /// Boots the game from a new save, and brings it to the main menu, calling `present` after the frames
    /// that it draws on the way; with none it draws nothing. The next frame loads the level.
    Replay(const Platform& platform, const Options& options, const Tape& tape,
           const std::function<void()>& present = {});

    World& world() { return game_.world(); }
    /// The frames played so far.
    std::size_t position() const { return position_; }
    bool flying() const { return position_ >= tape_.launch && position_ < tape_.end; }
    std::size_t framesLeft() const { return tape_.frames.size() - position_; }
    bool finished() const { return framesLeft() == 0; }

    /// Plays the next frame, giving the game the finger's touch from the tape. Throws std::runtime_error,
    /// naming the level, the frame and what differed, if the game saw or did anything else in it than when
    /// the tape was recorded.
    void frame(bool drawn);
    /// Loads the level again, as its retry button does. From then on the game goes its own way, and is no
    /// longer held to the tape.
    void retry();

private:
    const Tape& tape_;
    Game game_;
    std::size_t position_ = 0;
    bool followsTape_ = true;
};

}  // namespace zorbel::bench
