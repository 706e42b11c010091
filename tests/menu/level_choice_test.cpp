/*
 * Drives the mode and level lists as a player would, by presses, drags and the back key, and reads
 * which level was started. The callback given to startInMenu prepares the saved progress, and the
 * tests then walk from the menu to the modes and on to the levels. The last two tests look at the
 * tile pictures: one checks how a name is chosen, the other that each chosen name has a picture.
 */
#include "menu/levels_panel.h"
#include "platform/canvas.h"
#include "support/menu_test.h"

namespace zorbel {
namespace {

using LevelChoice = MenuTest;

TEST_F(LevelChoice, TheListsShowTheProgressAndOnlyOpenLevelsStart) {
    startInMenu([](singleton& state) {
        reachLevel(state, 11);
        state.modesList[1].modeUnlocked = true;
    });
    press("mainMenuModesBtn");
    // Ten finished levels out of 80 are 12.5 percent, and the fraction is not shown.
    EXPECT_EQ(textOf("ModesButton1"), "12%");
    EXPECT_EQ(textOf("ModesButton2"), "");
    // The second mode is unlocked in the state, yet pressing it must not open a level list.
    press("ModesButton2");
    EXPECT_FALSE(shows("titleTextBox"));

    press("ModesButton1");
    EXPECT_EQ(textOf("titleTextBox"), "10/80");
    EXPECT_EQ(textOf("LevelButton0110"), "10");
    EXPECT_EQ(textOf("LevelButton0111"), "");
    EXPECT_FALSE(shows("LevelButton0201"));

    // A second showing replaces the tiles of the first.
    const std::size_t items = play->ui().size();
    // The item count was taken with the list open, so tiles left behind by the first showing would
    // raise it.
    pressBack();
    press("ModesButton1");
    EXPECT_EQ(play->ui().size(), items);

    press("LevelButton0112");
    EXPECT_EQ(levelStarted(), "(none)");
    press("LevelButton0111");
    EXPECT_EQ(levelStarted(), "0111 Mode01 Level11");
}

TEST_F(LevelChoice, ADragPressesNoTileAndNothingDisturbsALevelThatIsStarting) {
    startInMenu([](singleton& state) { reachLevel(state, 30); });
    openLevels();
    // A copy of the place before the drag, to compare with the scrolled one below.
    const Rect tile = play->item("LevelButton0108")->rect;
    // The panel needs a moment before it takes presses, and without this wait the swipe could pass
    // for the wrong reason.
    ASSERT_TRUE(play->waitUntil([&] { return play->pressable(tile.center()); }, 1));
    play->swipe(tile.center(), tile.center() + Vec2{0, 90}, 10);
    EXPECT_EQ(levelStarted(), "(none)");
    EXPECT_GT(play->item("LevelButton0108")->rect.top(), tile.top());

    // The first tap wins: neither the second tile nor the back key may change the level that is on
    // its way.
    play->tapItem("LevelButton0110");
    play->tapItem("LevelButton0111");
    play->back();
    EXPECT_EQ(levelStarted(), "0110 Mode01 Level10");
}

TEST_F(LevelChoice, ASkinLevelIsRefusedUntilItsSkinIsBought) {
    startInMenu([](singleton& state) {
        reachLevel(state, 67);
        // Exactly the price of the red skin, so it can be bought below.
        state.diamonds = 400;
    });
    openLevels();
    press("LevelButton0167");
    EXPECT_THAT(textOf("message"), testing::StartsWith("Red Zorbel skin needed\nfor level 67."));
    // The message goes away by itself, without a tap.
    play->wait(4);
    EXPECT_FALSE(shows("message"));

    // One press leaves the levels and the other the modes.
    pressBack();
    pressBack();
    press("mainMenuShopButton");
    // Buying also puts the skin on, so level 67 opens without a further press on the row.
    press("ShopButton9SKIN");
    pressBack();
    EXPECT_EQ(textOf("tapToStart"), "Tap to start");
    openLevels();
    press("LevelButton0167");
    EXPECT_EQ(levelStarted(), "0167 Mode01 Level67");
}

TEST_F(LevelChoice, ABackKeyClosesOnePanelInWhicheverFrameItFalls) {
    startInMenu();
    for (const char* opener : {"ModesButton1", "mainMenuModesBtn", "mainMenuShopButton"}) {
        // The string_view makes this a comparison of characters; two plain pointers would be
        // compared by address.
        const bool overModes = opener == std::string_view{"ModesButton1"};
        if (overModes) press("mainMenuModesBtn");
        press(opener);

        // A press in every frame of the slide-out, up to the one in which the panel hides.
        const Node& panel = nodeNamed(overModes              ? "levelsPanel"
                                      : shows("ShopButton3") ? "shopPanel"
                                                             : "modesPanel");
        // The loop ends in the frame in which the panel hides, so no press is meant for what lies
        // beneath. The limit of 60 frames keeps a panel that never closes from hanging the test.
        for (int frame = 0; frame < 60 && panel.active(); ++frame) {
            play->back();
            play->step();
        }
        play->wait(1);
        EXPECT_FALSE(panel.active()) << opener;
        // Closing the levels uncovers the modes, while the other two panels lead back to the plain
        // menu.
        EXPECT_EQ(shows("ModesButton1"), overModes) << opener;
        // One press too many would reach the bare menu and quit the game, as the last press of the
        // test shows.
        ASSERT_FALSE(play->world().quitting()) << opener;
        if (overModes) pressBack();
    }
    pressBack();
    EXPECT_TRUE(play->world().quitting());
}

TEST_F(LevelChoice, TheModesOpenByThemselvesOnceAfterAModeWasFinished) {
    startInMenu();
    // The flag works for one showing of the menu, so the second load of the scene leaves the panel
    // closed.
    game().loadModesPanel = true;
    for (const bool opens : {true, false}) {
        play->world().loadScene(scenes::kMainMenu);
        play->wait(1);
        EXPECT_EQ(shows("ModesButton1"), opens);
        EXPECT_EQ(shows("tapAnywhereButton"), !opens);
    }
}

TEST(LevelTile, ItsPictureTellsStateSkinAndNovelty) {
    // A locked tile names no skin even if one is needed, as at 84 and 85. Skins are matched
    // without regard to case, so RED gives the red picture, and All and Default add nothing to the
    // name.
    const struct {
        LevelRow level;
        const char* picture;
    } cases[] = {
        {{84, 1, "", false, true, "Red"}, "level_locked"},
        {{85, 1, "", false, false, "Blue"}, "level_locked_NEW"},
        {{1, 1, "", true, false, "All"}, "level_unlocked"},
        {{1, 1, "", true, true, "Default"}, "level_completed"},
        {{71, 1, "", true, true, "RED"}, "level_completed_red_Zorbel"},
        {{92, 1, "", true, false, "Blue"}, "level_unlocked_blue_Zorbel_NEW"},
    };
    for (const auto& [level, picture] : cases) EXPECT_EQ(levelTilePicture(level), picture);
}

TEST_F(LevelChoice, EveryPictureThatIsChosenByNameExists) {
    startInMenu();
    std::vector<std::string> pictures{"coming_soon_sprite", game().modesList[1].modeSpriteLocked};
    for (const ModeRow& mode : game().modesList) pictures.push_back(mode.modeSprite);
    for (const ShopRow& item : game().shopList) pictures.push_back(item.itemSprite);
    for (const char* skin : {"All", "Red", "Purple", "Green", "Blue"}) {
        // Runs through all eight combinations: bit 1 unlocks, bit 2 completes and bit 4 picks
        // level 90 instead of 1. So 5 is level 90, open but not completed.
        for (int flags = 0; flags < 8; ++flags)
            pictures.push_back(
                levelTilePicture({flags & 4 ? 90 : 1, 1, "", (flags & 1) != 0, (flags & 2) != 0, skin}));
    }
    for (const std::string& picture : pictures)
        EXPECT_GT(play->host().platform().canvas->pictureSize(picture).x, 0) << picture;
}

}  // namespace
}  // namespace zorbel
