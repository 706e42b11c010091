#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace zorbel {

/// The player's account, with its leaderboards and achievements.
class GameServices {
public:
    /// Hears how a request ended, at the start of a later frame.
    using Outcome = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    /// Initialises the client with its default configuration and makes it the active social service.
    virtual void activate() = 0;
    virtual bool signedIn() const = 0;
    virtual void signIn(Outcome done) = 0;
    virtual void reportScore(std::int64_t score, std::string_view leaderboard, Outcome done) = 0;
    /// A progress of 100 percent grants the achievement.
    virtual void reportAchievement(std::string_view achievement, double percent, Outcome done) = 0;
    virtual void showLeaderboard(std::string_view leaderboard) = 0;
};

}  // namespace zorbel
