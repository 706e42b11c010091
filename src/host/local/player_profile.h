#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zorbel {

class Files;
class Log;
struct DateTime;

/// What the local game services remember of the player, in a file of the data folder.
struct PlayerProfile {
    /// By leaderboard id.
    std::map<std::string, std::int64_t> bestScores;
    std::set<std::string> achievements;

    bool operator==(const PlayerProfile&) const = default;

    /// An empty profile when there is no file; nothing when the file is damaged, which is logged.
    static std::optional<PlayerProfile> load(const Files& files, Log& log);
    /// Keeps a damaged file beside it, under its name and the time, so that writing a fresh one loses
    /// nothing. False, and logged, when it cannot.
    static bool keepDamaged(Files& files, Log& log, const DateTime& now);
    /// False, and logged, when it cannot be written.
    bool save(Files& files, Log& log) const;
};

}  // namespace zorbel
