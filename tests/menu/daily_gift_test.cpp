/*
 * Follows the daily gift through several visits to the menu: when it is offered, how it is paid
 * and how it is turned down. Each visit starts the game again on a chosen day while diamonds and
 * earlier visits are kept, so a second visit on the 21st shows what was remembered.
 */
#include "support/menu_test.h"

namespace zorbel {
namespace {

class DailyGift : public MenuTest {
protected:
    /// Starts the game on a day of the month, and waits for as long as a gift takes to open.
    void visitOn(int day) {
        options.host.startTime.day = day;
        start();
        play->wait(0.6f);
    }
};

TEST_F(DailyGift, ComesOnceOnEachLaterDayAndIsPaidOnce) {
    startInMenu();
    EXPECT_FALSE(shows("takeGiftBtn"));
    visitOn(20);
    EXPECT_FALSE(shows("takeGiftBtn"));

    visitOn(21);
    ASSERT_TRUE(play->tapItem("takeGiftBtn"));
    // Taps the button's place directly while the gift is opening, and the 20 diamonds must still
    // be paid once.
    for (int taps = 0; taps < 2; ++taps) play->tap(play->item("takeGiftBtn")->rect.center());
    EXPECT_EQ(game().diamonds, 20);
    play->wait(0.5f);
    EXPECT_TRUE(nodeNamed("dailyDiamond").activeInHierarchy()) << "the diamond is still in flight";
    play->wait(1);
    EXPECT_FALSE(shows("takeGiftBtn"));

    visitOn(21);
    EXPECT_FALSE(shows("takeGiftBtn"));
    EXPECT_EQ(game().diamonds, 20);
}

TEST_F(DailyGift, ATapOutsideTurnsItDownForTheDayAndStartsNoLevel) {
    startInMenu();
    visitOn(21);
    // A tap inside the panel must not count as a refusal.
    play->tapItem("panelTitle");
    play->wait(1);
    ASSERT_TRUE(shows("takeGiftBtn"));

    // The finger stays down for a second, so the release comes after the panel reacted and must
    // not start a level.
    play->down({540, 1600});
    play->wait(1);
    play->up();
    EXPECT_EQ(levelStarted(), "(none)");
    EXPECT_FALSE(shows("takeGiftBtn"));
    visitOn(21);
    EXPECT_FALSE(shows("takeGiftBtn"));
    EXPECT_EQ(game().diamonds, 0);
}

TEST_F(DailyGift, WaitsForThePrivacyPanel) {
    startInMenu();
    press("GDPRButton");
    visitOn(21);
    EXPECT_FALSE(shows("takeGiftBtn"));
    press("playerAgePanelYesBtn");
    press("iAgreeWithPrivacy");
    press("takeGiftBtn");
    EXPECT_EQ(game().diamonds, 20);
}

}  // namespace
}  // namespace zorbel
