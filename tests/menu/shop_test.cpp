/*
 * Buys and wears things in the shop and checks the balance, the messages, the rows and the
 * Zorbel's colour. Most tests set the diamonds, open the shop and tap rows through tapRow, which
 * also clears the message before the next tap. Purchases stay in force within a test, so the order
 * of the rows in the tables matters. The last test needs no game and checks a chance worked out
 * from the balance.
 */
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "menu/shop_panel.h"
#include "menu/shop_rules.h"
#include "state/zorbel_skin.h"
#include "support/menu_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Shop : public MenuTest {
protected:
    /// Taps a row, and gives the message, which it then dismisses.
    std::string tapRow(std::string_view name) {
        press(name);
        // Read before the tap below, which takes the message off the screen.
        const std::string message = textOf("message");
        play->tapItem("message");
        return message;
    }

    /// The names of the rows that say "Active".
    std::vector<std::string> activeRows() {
        std::vector<std::string> names;
        for (const shopListButton* row : play->world().findComponents<shopListButton>()) {
            if (row->itemActiveText->text == "Active") names.push_back(row->node().name);
        }
        return names;
    }
};

TEST_F(Shop, SellsAtThePriceButNotBelowAndOnlyOnce) {
    // The skins come last and red ends the list, which is why red is the active skin after the
    // restart.
    const struct {
        const char* button;
        int item, price;
        const char* message;
    } cases[] = {
        {"ShopButton3", 3, 1200, "Item purchased."},
        {"ShopButton4", 4, 1200, "Item purchased."},
        {"ShopButton5", 5, 400, "Item purchased."},
        {"ShopButton6SKIN", 6, 1000, "Purple skin purchased\nand activated"},
        {"ShopButton7SKIN", 7, 800, "Green skin purchased\nand activated"},
        {"ShopButton8SKIN", 8, 600, "Blue skin purchased\nand activated"},
        {"ShopButton9SKIN", 9, 400, "Red skin purchased\nand activated"},
    };
    startInMenu();
    press("mainMenuShopButton");
    for (const auto& [button, item, price, message] : cases) {
        SCOPED_TRACE(button);
        // One diamond short must be refused and the exact price accepted: 1199 fails for
        // ShopButton3, then 1200 buys it and leaves 0.
        game().diamonds = price - 1;
        EXPECT_THAT(tapRow(button), StartsWith("Not enough diamonds."));
        EXPECT_FALSE(game().owns(item));

        game().addDiamonds(1);
        EXPECT_THAT(tapRow(button), StartsWith(message));
        EXPECT_EQ(textOf("diamondsTextBox"), "0");
        EXPECT_EQ(nodeNamed(button).get<shopListButton>().itemPriceText->text, "Purchased");
        EXPECT_EQ(game().doubleDiamondsEndOfLevel, 2);
        // Effects last once bought. The slow price is still full in the row that doubles the
        // diamonds, and half in the rows after it.
        EXPECT_EQ(game().halfPriceSlow, item == items::kDoubleDiamonds ? 1 : 0.5f);
    }
    // There is enough to pay again, so the refusal can only come from owning the item, and the
    // balance must stay at 5000.
    game().diamonds = 5000;
    EXPECT_THAT(tapRow("ShopButton3"), StartsWith("Item already purchased."));

    // A fresh start proves that the balance, the worn skin and the purchases were saved.
    start();
    EXPECT_EQ(game().diamonds, 5000);
    EXPECT_EQ(game().activeSkin, skins::kRed);
    for (const auto& sold : cases) EXPECT_TRUE(game().owns(sold.item)) << sold.button;
}

TEST_F(Shop, ExactlyOneSkinIsWornAndTheZorbelShowsItAtOnce) {
    // A refused purchase leaves the worn skin in place. Tapping the skin already worn takes it off
    // and goes back to Default, but tapping Default while it is worn changes nothing.
    const struct {
        const char* tapped;
        const char* message;
        const char* skin;
        const char* activeRow;
    } taps[] = {
        {"ShopButton9SKIN", "Red skin purchased", "Red", "ShopButton9SKIN"},
        {"ShopButton8SKIN", "Blue skin purchased", "Blue", "ShopButton8SKIN"},
        {"ShopButton7SKIN", "Not enough", "Blue", "ShopButton8SKIN"},
        {"ShopButton8SKIN", "The active skin is now:\nDefault", "Default", "ShopButton10SKINDefault"},
        {"ShopButton10SKINDefault", "The active skin is now:\nDefault", "Default", "ShopButton10SKINDefault"},
        {"ShopButton9SKIN", "Red skin activated.", "Red", "ShopButton9SKIN"},
        {"ShopButton10SKINDefault", "The active skin is now:\nDefault", "Default", "ShopButton10SKINDefault"},
    };
    startInMenu([](singleton& state) { state.diamonds = 1500; });
    press("mainMenuShopButton");
    for (const auto& [tapped, message, skin, activeRow] : taps) {
        EXPECT_THAT(tapRow(tapped), StartsWith(message));
        EXPECT_EQ(nodeNamed("Zorbel").get<Sprite>().color, findSkin(skin)->sprite) << tapped;
        // Matching the whole list also fails when a second row still says Active.
        EXPECT_THAT(activeRows(), ElementsAre(activeRow));
    }
    // From 1500, red takes 400 and blue 600. Putting on an owned skin again costs nothing.
    EXPECT_EQ(game().diamonds, 500);
}

TEST_F(Shop, AMessageNeverHoldsUpAPlayerWhoTapsDownTheList) {
    // Two screen shapes, since the message is placed differently in relation to the rows on each.
    for (const Vec2& size : {Vec2{1080, 1920}, Vec2{1536, 2048}}) {
        options.host.screen.size = options.host.screen.safeArea.size = size;
        startInMenu();
        // The click lines counted below belong to the debug log.
        game().showDebugLog = true;
        press("mainMenuShopButton");
        // The message of one row is still up when the next row is pressed, and it must not swallow
        // that press.
        for (const shopListButton* row : play->world().findComponents<shopListButton>()) {
            const std::string& name = row->node().name;
            press(name);
            EXPECT_EQ(logged(name + " was clicked"), 1) << name;
            const Rect dialog = play->item("message").value().rect;
            // The message has to keep clear of the row that was just pressed.
            EXPECT_TRUE(dialog.intersection(play->item(name)->rect).empty()) << name;
        }

        play->tapItem("message");
        EXPECT_FALSE(shows("message"));
        // Eight rows gave one line each, so a ninth would mean that the tap went through the
        // message.
        EXPECT_EQ(logged("was clicked"), 8) << "the row beneath it was not pressed";

        // Leaves the shop with a message still showing, which must not be there on the return.
        press("ShopButton3");
        pressBack();
        press("mainMenuShopButton");
        EXPECT_FALSE(shows("message"));
    }
}

TEST_F(Shop, ARowThatNamesNoItemSellsNothing) {
    startInMenu([](singleton& state) { state.diamonds = 5000; });
    press("mainMenuShopButton");
    // A row finds its item through the name of its node, so the new name points to an item that
    // does not exist.
    nodeNamed("ShopButton3").name = "ShopButton33";
    // This is what textOf gives when no message is shown.
    EXPECT_EQ(tapRow("ShopButton33"), "(hidden)");
    EXPECT_EQ(logged("I don't know which button"), 1);
    EXPECT_EQ(game().diamonds, 5000);
}

TEST(ShopButton, AsksForAttentionMoreOftenAsTheBalanceGrows) {
    // Each limit belongs to the higher step: 99 still gives 0.3 while 100 gives 0.6, and below 50
    // there is no chance at all.
    const std::pair<int, float> cases[] = {{49, 0},     {50, 0.3f},  {99, 0.3f},
                                           {100, 0.6f}, {249, 0.6f}, {250, 0.7f}};
    for (const auto& [diamonds, chance] : cases) EXPECT_EQ(shopAttentionChance(diamonds), chance) << diamonds;
}

}  // namespace
}  // namespace zorbel
