#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace zorbel {

class Files;
class Log;

/// What the local game services remember of the player, in a file of the data folder.
struct PlayerProfile {
    /// By leaderboard id.
    std::map<std::string, std::int64_t> bestScores;
    std::set<std::string> achievements;

    bool operator==(const PlayerProfile&) const = default;

    /// An empty profile when there is no file, or a damaged one, which is logged.
    static PlayerProfile load(const Files& files, Log& log);
    /// False, and logged, when it cannot be written.
    bool save(Files& files, Log& log) const;
};

}  // namespace zorbel
