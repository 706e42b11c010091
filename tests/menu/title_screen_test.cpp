/*
 * Exercises the title screen: which level a tap starts, what the sound and graphics buttons
 * change, when taps are ignored, and how the layout follows the safe area. Saved state goes in
 * through the callback of startInMenu, and screen sizes through the options before the start.
 * Calling start again in the middle of a test stands for a later visit, which shows whether a
 * setting was kept. Timing matters in the tests of the fade and the splash, where the taps have to
 * fall into a given stretch.
 */
#include "audio/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "state/zorbel_skin.h"
#include "support/menu_test.h"

namespace zorbel {
namespace {

using TitleScreen = MenuTest;

TEST_F(TitleScreen, TapToStartContinuesWithALevelThatCanBePlayed) {
    const struct {
        const char* saved;
        const char* started;
    } cases[] = {
        {"0103 Mode01 Level03", "0103 Mode01 Level03"},
        {"0201 Mode02 Level01", "0180 Mode01 Level80"},  // its mode is only announced
    };
    for (const auto& [saved, started] : cases) {
        // The state keeps a pointer to this row, so it is made before the start and has to exist
        // until quit has ended the run.
        LevelRow savedRow{.levelName = saved};
        startInMenu([&](singleton& state) {
            reachLevel(state, 12);
            state.lastLevelPlayed = &savedRow;
        });
        EXPECT_EQ(textOf("tapToStart"), "Tap to start");
        tapToStart();
        EXPECT_EQ(levelStarted(), started);
        // When another level is started in place of the saved one, the saved level follows it.
        EXPECT_EQ(game().lastLevelPlayed->levelName, started);
        quit();
    }
}

TEST_F(TitleScreen, AnUnknownLevelRefusesEveryTapAndPointsToTheModes) {
    for (const char* saved : {"0999 Mode09 Level99", ""}) {
        LevelRow savedRow{.levelName = saved};
        startInMenu([&](singleton& state) { state.lastLevelPlayed = &savedRow; });
        EXPECT_EQ(textOf("tapToStart"), "Choose a level in Modes");
        tapToStart();
        EXPECT_EQ(levelStarted(), "(none)");
        // Choosing a level from the list is the way out, and the first level opens even with a
        // broken save.
        openLevels();
        press("LevelButton0101");
        EXPECT_EQ(levelStarted(), kFirstLevel);
        quit();
    }
}

TEST_F(TitleScreen, AnUnknownSkinLooksDefaultAndOpensNoSkinLevel) {
    startInMenu([](singleton& state) {
        reachLevel(state, 67);
        // The unknown name counts as not having the red skin that level 67 needs, and the Zorbel
        // falls back to the default colour.
        state.activeSkin = "Plaid";
    });
    EXPECT_EQ(nodeNamed("Zorbel").get<Sprite>().color, findSkin(skins::kDefault)->sprite);
    EXPECT_EQ(textOf("tapToStart"), "Red Zorbel needed for level 67\nCheck the Shop");
    tapToStart();
    EXPECT_EQ(levelStarted(), "(none)");
}

TEST_F(TitleScreen, ATapDuringTheFadeInDoesNothingAndTheMusicComesBackWithThePlayer) {
    startInMenu();
    // Sets both flags as a player leaves them by quitting from a level, so the menu has something
    // to reset.
    game().finishedFadingLevel = false;
    game().quitButtonWasPressedInPausePanel = true;
    play->world().loadScene(scenes::kMainMenu);
    // The tap falls 0.6 seconds into the scene, before the fade has ended. At 1.3 seconds the fade
    // is over, and the tap must not have been stored up.
    play->wait(0.6f);
    play->tap(options.host.screen.size * 0.5f);
    play->wait(0.7f);
    EXPECT_EQ(play->world().sceneName(), scenes::kMainMenu);
    EXPECT_TRUE(game().finishedFadingLevel);
    EXPECT_FALSE(game().quitButtonWasPressedInPausePanel);
    EXPECT_EQ(levelStarted(), "(none)");
    tapToStart();
    ASSERT_EQ(levelStarted(), kFirstLevel);

    // The player leaves before the launch, which is what would have started the level's music.
    play->wait(3);
    // Confirms that the music is idle, so that the intro heard below was started by the return to
    // the menu.
    ASSERT_EQ(soundManager::sound->myMusicAction, musicAction::waitingForInstructions);
    play->world().loadScene(scenes::kMainMenu);
    play->wait(1);
    EXPECT_TRUE(soundManager::sound->introPSB->isPlaying());
    EXPECT_GT(soundManager::sound->introPSB->volume(), 0);
}

TEST_F(TitleScreen, TheSoundButtonStepsThroughThreeSettingsThatAreKept) {
    // The rows are in the order of the presses. From both on, music goes first, then the effects,
    // and the third press brings both back.
    const struct {
        bool music, effects;
        const char* picture;
    } settings[] = {
        {false, true, "menu_sound_effects"}, {false, false, "menu_sound_off"}, {true, true, "menu_sound_on"}};

    startInMenu();
    for (const auto& [music, effects, picture] : settings) {
        press("sound_btn_pressed");
        // The first pass checks the press itself and the second the same values after a restart.
        // The next press then works on a restarted game too.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(game().soundIsOn, music);
            EXPECT_EQ(game().soundFXIsOn, effects);
            EXPECT_EQ(nodeNamed("sound_btn_pressed").getBelow<Image>().picture, picture);
            EXPECT_EQ(soundManager::sound->introPSB->isPlaying(), music);
            start();
        }
    }
}

TEST_F(TitleScreen, TheGraphicsButtonSetsTheFrameRateAndTheInnerGlowAndIsKept) {
    // Both labels are padded to five characters, so the blanks are part of the match. Quality High
    // goes with a vsync count of 1 and Low with 2.
    const auto expectGraphics = [&](std::string_view label, int vsyncCount, bool innerGlow) {
        EXPECT_EQ(textOf("graphicsButton"), label);
        EXPECT_EQ(play->host().platform().screen->vsyncCount, vsyncCount);
        // The inner glow is read only after this wait, as it need not switch in the same frame as
        // the label.
        play->wait(5);
        EXPECT_EQ(nodeNamed("Zorbel").child(0).active(), innerGlow);
    };
    startInMenu();
    expectGraphics("High ", 1, true);
    press("graphicsButton");
    expectGraphics("Low  ", 2, false);
    start();
    expectGraphics("Low  ", 2, false);
    press("graphicsButton");
    expectGraphics("High ", 1, true);
}

TEST_F(TitleScreen, NothingAnswersATapDuringTheSplash) {
    startInMenu();
    // Replaces the running game with a new one, so that the splash can be watched from its first
    // frames.
    play.emplace(options);
    play->step(2);
    // While the splash lasts, the title is still on its way in from black.
    while (!play->world().splashFinished()) {
        for (const char* button :
             {"mainMenuModesBtn", "mainMenuShopButton", "sound_btn_pressed", "tapAnywhereButton"}) {
            // The button has to be present, both to make the tap meaningful and because its place
            // is read from the item in the next line.
            ASSERT_TRUE(shows(button)) << button;
            play->tap(play->item(button)->rect.center());
        }
    }
    EXPECT_EQ(levelStarted(), "(none)");
    // A hidden balance shows that the shop did not open, and sound still on shows that the sound
    // button was not pressed.
    EXPECT_FALSE(shows("diamondsTextBox"));
    EXPECT_TRUE(game().soundIsOn);
}

TEST_F(TitleScreen, PanelsFillTheSafeAreaAndTheTitleShrinksWithItsHeight) {
    // The scale is the height of the safe area divided by 2000: 1920 gives 0.96 and 1800 gives
    // 0.9. A narrower area of full height keeps the scale at 1.
    const struct {
        Rect safeArea;
        float scale;
    } cases[] = {{{{0, 0}, {1080, 2000}}, 1},
                 {{{0, 0}, {1080, 1920}}, 0.96f},
                 {{{0, 100}, {1080, 1800}}, 0.9f},
                 {{{60, 0}, {1000, 2000}}, 1}};

    options.host.screen.size = {1080, 2000};
    for (const auto& [safeArea, scale] : cases) {
        options.host.screen.safeArea = safeArea;
        startInMenu();
        EXPECT_FLOAT_EQ(nodeNamed("logo").transform().localScale.x, scale);
        EXPECT_FLOAT_EQ(nodeNamed("tapToStart").transform().localScale.y, scale);
        // The camera takes in more as the title shrinks: at 0.9 the half height is 5 / 0.9, about
        // 5.56.
        EXPECT_FLOAT_EQ(Camera::main(play->world()).halfHeight, 5 / scale);

        for (const char* panel : {"safeAreaPanel", "gearPanel", "shopPanel", "modesPanel", "levelsPanel"}) {
            const Rect rect = nodeNamed(panel).get<UiRect>().screenRect();
            // Adding both distances checks place and size in one go, since neither can be
            // negative.
            EXPECT_LT(glm::distance(rect.origin, safeArea.origin) + glm::distance(rect.size, safeArea.size),
                      0.1f)
                << panel;
        }
        // With the area that starts at 60 and is 1000 wide the middle is 560, not the screen's
        // 540.
        EXPECT_NEAR(play->item("shareGame")->rect.center().x, safeArea.center().x, 0.1f);
        press("mainMenuShopButton");
        // A row takes nine tenths of the safe width, so 900 out of 1000.
        EXPECT_NEAR(play->item("ShopButton3")->rect.size.x, safeArea.size.x * 0.9f, 0.1f);
    }
}

}  // namespace
}  // namespace zorbel
