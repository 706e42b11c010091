/*
 * Keeps one player's scores and achievements in a profile, and lets a report through only while
 * signed in and online. A report copies the profile, changes the copy, and passes it to report(),
 * which writes it and only then makes it the profile. Callers get their answers later, through the
 * event queue.
 */
#include "host/local/local_game_services.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/local/call_record.h"
#include "host/local/ui/leaderboard_screen.h"
#include "host/local/ui/local_ui.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/event_queue.h"
#include "platform/platform.h"

namespace zorbel {
namespace {

constexpr float kAnswerSeconds = 0.1f;

}  // namespace

PlayerProfile& LocalGameServices::profile() {
    if (!profile_) {
        // An empty result marks a damaged file: play goes on with a fresh profile, and write()
        // sets the old file aside first.
        profile_ = PlayerProfile::load(*platform_.files, *platform_.log);
        damagedFileWaits_ = !profile_;
        if (!profile_) profile_.emplace();
    }
    return *profile_;
}

void LocalGameServices::activate() {
    calls_.add("activateGameServices");
}

void LocalGameServices::signIn(Outcome done) {
    calls_.add("signIn");
    platform_.events->post(kAnswerSeconds, [this, done = std::move(done)] {
        // Nothing here signs out, so an attempt made offline after an earlier success still
        // answers true.
        if (platform_.device->online()) signedIn_ = true;
        done(signedIn_);
    });
}

bool LocalGameServices::report(const PlayerProfile& changed, Outcome done) {
    // An unchanged profile counts as taken without a write: with a best of 500, a score of 300
    // leaves 500.
    const bool taken = signedIn_ && platform_.device->online() && (changed == profile() || write(changed));
    if (taken) profile_ = changed;
    platform_.events->post(kAnswerSeconds, [taken, done = std::move(done)] { done(taken); });
    return taken;
}

bool LocalGameServices::write(const PlayerProfile& changed) {
    Files& files = *platform_.files;
    Log& log = *platform_.log;
    if (damagedFileWaits_) {
        // On failure the flag stays set, so the damaged file is not overwritten and the next write
        // tries again.
        if (!PlayerProfile::keepDamaged(files, log, platform_.clock->now())) return false;
        damagedFileWaits_ = false;
    }
    return changed.save(files, log);
}

void LocalGameServices::reportScore(std::int64_t score, std::string_view leaderboard, Outcome done) {
    calls_.add("reportScore", {{"score", score}, {"leaderboard", leaderboard}});
    PlayerProfile changed = profile();
    std::int64_t& best = changed.bestScores[std::string{leaderboard}];
    best = std::max(best, score);
    report(changed, std::move(done));
}

void LocalGameServices::reportAchievement(std::string_view achievement, double percent, Outcome done) {
    calls_.add("reportAchievement", {{"id", achievement}, {"progress", percent}});
    PlayerProfile changed = profile();
    // Progress below 100 stores nothing. If the report is refused, the stored profile stays as it
    // was, so a later report can still earn the notice.
    const bool earned = percent >= 100 && changed.achievements.emplace(achievement).second;
    if (report(changed, std::move(done)) && earned) ui_.notify("system_star", "Achievement unlocked");
}

void LocalGameServices::showLeaderboard(std::string_view leaderboard) {
    calls_.add("showLeaderboard", {{"leaderboard", leaderboard}});
    // Two quick presses of the button, both waiting for the sign-in, open one screen.
    if (ui_.coversGame()) return;
    const PlayerProfile& known = profile();
    const auto best = known.bestScores.find(std::string{leaderboard});
    ui_.open(std::make_unique<LeaderboardScreen>(*platform_.screen,
                                                 best == known.bestScores.end() ? 0 : best->second,
                                                 static_cast<int>(known.achievements.size())));
}

}  // namespace zorbel
