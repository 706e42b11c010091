/*
 * Restarts the game with different introductions marked as completed and checks which scene opens
 * first.
 */
#include "support/game_test.h"

namespace zorbel {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, RoutesByTheIntroductionsCompleted) {
    start();
    EXPECT_EQ(play->world().sceneName(), "firstIntroductoryScene");
    // The second introduction alone does not count: while the first is open, the game must still
    // begin there.
    game().secondIntroSceneCompleted = true;
    start();
    EXPECT_EQ(play->world().sceneName(), "firstIntroductoryScene");
    game().firstIntroSceneCompleted = true;
    start();
    EXPECT_EQ(play->world().sceneName(), "mainMenu");
    game().letMePlaySecondIntroScene();
    start();
    EXPECT_EQ(play->world().sceneName(), "secondIntroductoryScene");
    game().letMePlayBothIntroScenes();
    start();
    EXPECT_EQ(play->world().sceneName(), "firstIntroductoryScene");
}

}  // namespace
}  // namespace zorbel
