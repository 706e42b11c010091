/*
 * Follows a newcomer from an empty save through both introductions to the main menu and the first
 * level. The route is played by taps and button presses, and the scene, the music and the diamonds
 * are checked on the way. Restarts in between show what has been saved, including a case in which
 * the game ends without a chance to save again.
 */
#include <set>

#include "audio/sound_manager.h"
#include "support/intro_test.h"

namespace zorbel {
namespace {

class NewPlayer : public IntroTest {
protected:
    /// Taps as an impatient player does, until the Zorbel has had enough. Gives what it said.
    std::set<std::string> pesterTheZorbel() {
        std::set<std::string> said;
        // Ends when the first introduction is marked as completed, with 60 taps as the limit. The
        // set keeps repeated speeches once, so its size is the number of different ones.
        for (int taps = 0; taps < 60 && !game().firstIntroSceneCompleted; ++taps) {
            play->wait(0.4f);
            tapZorbel();
            if (!textOf("speech").empty()) said.insert(textOf("speech"));
        }
        return said;
    }

    static bool musicPlays() {
        // Dereferences the shared sound manager, so the game must have been started before this is
        // called.
        const soundManager& sound = *soundManager::sound;
        return sound.introPSB->isPlaying() || sound.loopPSB->isPlaying() || sound.introPSA->isPlaying();
    }
};

TEST_F(NewPlayer, GetsByTouchAloneFromAnEmptyFolderToTheSecondLevel) {
    start();
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(pesterTheZorbel().size(), 14u);
    ASSERT_TRUE(reaches(scenes::kSecondIntro));

    ASSERT_TRUE(launches());
    // One reflection is a failure and must not complete the introduction; the next try, with two,
    // does.
    reflect(1);
    press("retryBtn");
    EXPECT_FALSE(game().secondIntroSceneCompleted) << "one reflection is not enough";
    ASSERT_TRUE(launches());
    reflect(2);
    EXPECT_FALSE(musicPlays());
    press("nextLvlBtn");
    ASSERT_TRUE(reaches(scenes::kMainMenu));
    EXPECT_EQ(game().diamonds, 1);

    press("playerAgePanelYesBtn");
    press("iAgreeWithPrivacy");
    EXPECT_TRUE(musicPlays());
    press("tapAnywhereButton");
    ASSERT_TRUE(reaches(scenes::kLevel));
    ASSERT_EQ(game().theLevel, kFirstLevel);
    play->wait(1);
    launch();
    ASSERT_TRUE(bounce(30));
    ASSERT_TRUE(offers("nextLvlBtn"));

    // After the restart the game must open in the main menu, without asking for the privacy
    // consent again.
    start();
    EXPECT_EQ(play->world().sceneName(), scenes::kMainMenu);
    EXPECT_EQ(game().lastLevelPlayed->levelName, levelKey(1, 2));
    EXPECT_FALSE(play->item("iAgreeWithPrivacy"));
}

TEST_F(NewPlayer, WhoQuitsAfterTheFirstIntroductionResumesAtTheSecondInSilence) {
    start();
    pesterTheZorbel();
    ASSERT_TRUE(reaches(scenes::kSecondIntro));

    // The save made on the way must do, since a phone ends a game without warning.
    const std::string saved = folder.read("qeb.qeb");
    // Quitting may write the save once more. Putting the earlier copy back discards that, so the
    // restart depends on the save made on the way.
    quit();
    folder.write("qeb.qeb", saved);
    start();
    ASSERT_EQ(play->world().sceneName(), scenes::kSecondIntro);
    EXPECT_FALSE(musicPlays());

    press("pauseBtn");
    press("mainMenuBtn");
    ASSERT_TRUE(reaches(scenes::kMainMenu));
    EXPECT_TRUE(play->waitUntil(musicPlays, 5));
}

}  // namespace
}  // namespace zorbel
