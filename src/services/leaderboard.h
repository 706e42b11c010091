#pragma once

#include <string>

#include "engine/scene/script.h"

namespace zorbel {

/// The leaderboard button. The score is the player's balance of diamonds, which it also posts quietly
/// each time it is shown.
class hiScore final : public Script {
public:
    /// Posts the score and opens the leaderboard screen, signing the player in first when needed.
    void leaderboardBtnPressed();

private:
    void onEnable() override;

    void onlyPostHiScoreOnLeaderboard();
    void PostHighScoreOnLeaderboard();
    void showMyLeaderboard();
    /// `signedInBefore` only tells the log which road led here.
    void postAndShow(bool signedInBefore);

    std::string myLeaderBoardID;
};

}  // namespace zorbel
