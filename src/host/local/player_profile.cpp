/*
 * Turns the player's best scores and achievements into JSON and back. A missing file loads as an
 * empty profile and a damaged one as nothing. In the second case keepDamaged has to succeed before
 * save, which writes under the same name and would replace the damaged data.
 */
#include "host/local/player_profile.h"

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zorbel {
namespace {

constexpr std::string_view kFileName = "leaderboard.json";

}  // namespace

std::optional<PlayerProfile> PlayerProfile::load(const Files& files, Log& log) {
    try {
        if (!files.exists(kFileName)) return PlayerProfile{};
        const auto record = nlohmann::json::parse(files.read(kFileName));
        PlayerProfile profile;
        for (const auto& [leaderboard, score] :
             record.at("bestScores").get_ref<const nlohmann::json::object_t&>()) {
            // The JSON library would turn 12.7 into 12 without complaint, so the type is checked
            // first. One bad score makes the whole file count as damaged.
            if (!score.is_number_integer()) throw std::runtime_error("a score is not a whole number");
            profile.bestScores[leaderboard] = score;
        }
        // Both keys are required: at() throws when one is missing, and the catch below reports it.
        record.at("achievements").get_to(profile.achievements);
        return profile;
    } catch (const std::exception& error) {
        log.line("Could not read {}, so the leaderboard starts afresh: {}", kFileName, error.what());
        return std::nullopt;
    }
}

bool PlayerProfile::keepDamaged(Files& files, Log& log, const DateTime& now) {
    // The time stamp follows the full file name, extension included.
    const std::string kept = fmt::format("{}{}", kFileName, fileStampText(now));
    try {
        files.copy(kFileName, kept);
        log.line("The damaged {} is kept as {}", kFileName, kept);
        return true;
    } catch (const std::exception& error) {
        log.line("Could not keep the damaged {}, so it is not written over yet: {}", kFileName, error.what());
        return false;
    }
}

bool PlayerProfile::save(Files& files, Log& log) const {
    try {
        files.write(kFileName,
                    nlohmann::json{{"bestScores", bestScores}, {"achievements", achievements}}.dump(2));
        return true;
    } catch (const std::exception& error) {
        log.line("Could not write {}: {}", kFileName, error.what());
        return false;
    }
}

}  // namespace zorbel
