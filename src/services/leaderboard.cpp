/*
 * Posts the player's diamonds as a score and opens the leaderboard, by two roads. Enabling the
 * button posts quietly when the device is online; pressing it posts and then shows the screen.
 * Both check for a signed-in player first and otherwise continue in a sign-in callback, which
 * holds a Ref to the script and tests it before use.
 */
#include "services/leaderboard.h"

#include "platform/device.h"
#include "platform/game_services.h"
#include "state/singleton.h"

namespace zorbel {

void hiScore::onEnable() {
    platform().gameServices->activate();
    // Set before any post, since both the report and the screen take the id from this member.
    myLeaderBoardID = game().settings.myLeaderBoardID;
    if (platform().device->online())
        onlyPostHiScoreOnLeaderboard();
    else
        debugLog("There is no internet connection, skipping the implicit post of the score");
}

void hiScore::onlyPostHiScoreOnLeaderboard() {
    if (platform().gameServices->signedIn()) {
        debugLog("The player is signed in to the game services, posting the score");
        return PostHighScoreOnLeaderboard();
    }
    debugLog("The player is not signed in to the game services, trying to sign in first");
    platform().gameServices->signIn([self = Ref<hiScore>{this}](bool success) {
        if (!success) return debugLog("The sign-in failed, so no score is posted");
        if (!self) return;
        self->log("Login success");
        self->PostHighScoreOnLeaderboard();
        debugLog("The score was posted after the sign-in");
    });
}

void hiScore::PostHighScoreOnLeaderboard() {
    // Testing mode skips only the post: postAndShow still opens the screen afterwards.
    if (game().testingMode)
        return debugLog("The game is in testing mode, not posting the score to any leaderboard");

    // Copied to a local, so that the callback logs the score that was sent even if the balance has
    // changed since.
    const std::int64_t scoreToReport = game().diamonds;
    platform().gameServices->reportScore(scoreToReport, myLeaderBoardID, [scoreToReport](bool success) {
        if (success)
            debugLog("Score {} successfully posted to the leaderboard", scoreToReport);
        else
            debugLog("Score posting to the leaderboard failed");
    });
}

void hiScore::leaderboardBtnPressed() {
    if (!world().splashFinished()) return;
    game().playClick();
    debugLog("HiScore button pressed");
    showMyLeaderboard();
}

void hiScore::showMyLeaderboard() {
    if (platform().gameServices->signedIn()) {
        log("The user is authenticated, trying to post the score to the leaderboard");
        return postAndShow(true);
    }
    if (!platform().device->online()) return;
    // The log is captured separately, so the result is written even when the script is gone.
    platform().gameServices->signIn([self = Ref<hiScore>{this}, log = platform().log](bool success) {
        log->write(success ? "Login success" : "Login failed....");
        // A player who has left the menu meanwhile is not interrupted.
        if (success && self) self->postAndShow(false);
    });
}

void hiScore::postAndShow(bool signedInBefore) {
    const std::string_view branch = signedInBefore ? "already authenticated" : "NOT already authenticated";
    PostHighScoreOnLeaderboard();
    log("I'm trying to show the leaderboard in the branch where the user is {}", branch);
    // Does not wait for the report's callback, so the screen may open before the new score is
    // accepted.
    platform().gameServices->showLeaderboard(myLeaderBoardID);
    log("I showed the leaderboard in the branch where the user is {}", branch);
}

}  // namespace zorbel
