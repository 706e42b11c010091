#pragma once

#include <optional>

#include "host/local/player_profile.h"
#include "platform/game_services.h"

namespace zorbel {

class CallRecord;
class LocalUi;
struct Platform;

/// Game services for one player on one device. Like real ones they answer a little later, and take
/// reports only from a player who is signed in and online.
class LocalGameServices final : public GameServices {
public:
    LocalGameServices(const Platform& platform, CallRecord& calls, LocalUi& ui)
        : platform_(platform), calls_(calls), ui_(ui) {}

    void activate() override;
    bool signedIn() const override { return signedIn_; }
    void signIn(Outcome done) override;
    void reportScore(std::int64_t score, std::string_view leaderboard, Outcome done) override;
    void reportAchievement(std::string_view achievement, double percent, Outcome done) override;
    void showLeaderboard(std::string_view leaderboard) override;

private:
    /// Read from its file when it is first needed.
    PlayerProfile& profile();
    /// Makes `changed` the profile if the report can be taken and written. Tells `done`, and returns, whether
    /// it was.
    bool report(const PlayerProfile& changed, Outcome done);
    /// Writes the profile's file, once a damaged one is kept. False, and logged, when it cannot.
    bool write(const PlayerProfile& changed);

    const Platform& platform_;
    CallRecord& calls_;
    LocalUi& ui_;
    std::optional<PlayerProfile> profile_;
    /// The file that the profile was read from is damaged, and is kept before it is first written over.
    bool damagedFileWaits_ = false;
    bool signedIn_ = false;
};

}  // namespace zorbel
