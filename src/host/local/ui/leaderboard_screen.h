#pragma once

#include <cstdint>

#include "host/local/ui/full_screen.h"

namespace zorbel {

/// The local leaderboard: the player's best balance, and a star for each achievement.
class LeaderboardScreen final : public FullScreen {
public:
    LeaderboardScreen(const Screen& screen, std::int64_t bestScore, int achievements)
        : FullScreen(screen, "closeLeaderboardBtn", "Back"),
          bestScore_(bestScore),
          achievements_(achievements) {}

private:
    void paint(const Brush& brush) const override;
    std::vector<Caption> captions() const override;

    std::int64_t bestScore_;
    int achievements_;
};

}  // namespace zorbel
