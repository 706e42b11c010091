#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "levels/level_catalogue.h"
#include "platform/input.h"

namespace zorbel::bench {

/// What a player's finger did in one level, frame by frame, from the load until the closing panel has
/// opened. The game is deterministic, so a tape brings back real play on any host, without the player's own
/// thinking being measured.
struct Tape {
    /// Its position in the level catalogue.
    std::size_t row = 0;
    /// The Zorbel flies from the first of these frames to the second.
    std::size_t launch = 0, end = 0;
    /// A replay that ends on another count has gone astray.
    int bounces = 0;
    std::vector<InputState> frames;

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

    /// Plays the next frame. Throws std::runtime_error if the game no longer follows the tape.
    void frame(bool drawn);

private:
    const Tape& tape_;
    Game game_;
    std::size_t position_ = 0;
    bool fingerDown_ = false;
};

}  // namespace zorbel::bench
