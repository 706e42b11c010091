#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "brain/limits.h"

/// Whole games, each with a save of its own, in which the bot plays and a referee keeps the score.
namespace zorbel::bot {

inline constexpr int kMostTries = 20;

struct Setup {
    /// Of the game's chance and of the finger's.
    std::uint64_t seed = 1;
    Limits limits;
};

/// How one level went.
struct Score {
    std::string key;
    bool won = false;
    int tries = 0;
    /// From the launch of the last try to its end.
    float seconds = 0;
    /// What the level paid.
    int diamonds = 0;
    /// What the last try left of the level's clock and pools, or why it was given up.
    std::string remark;
};

/// Plays one level, locked or not, until it is won or the tries are spent.
Score playLevel(const std::string& key, const Setup& setup);

/// Plays from a new save to the panel that ends the first mode, and reports each level as it ends. Gives what
/// went wrong, or "" if nothing did.
std::string playCampaign(const Setup& setup, const std::function<void(const Score&)>& report);

}  // namespace zorbel::bot
