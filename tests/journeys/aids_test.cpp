/*
 * Presses the buttons that help a player during a flight and checks their effect, their price and
 * the text they show when they refuse. Each test starts a level with a prepared save, since the
 * diamonds or shop items in it decide the answer.
 */
#include "play/aid_buttons.h"
#include "play/swipe_trail.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

class Aids : public LevelTest {
protected:
    void launchWith(int diamonds) {
        launchLevel(firstLevelWhere(isPlainFlight), [=](singleton& save) { save.diamonds = diamonds; });
    }
    int zeSpeed() { return play->world().find(tags::kPen)->get<SwipeTrail>().zeSpeed; }
    // A short mirror high on the left, meant to stay whole until the button is pressed.
    void drawOutOfTheWay() {
        play->step(2);
        drawMirror({-2.2f, 2.8f}, {-1.8f, 3}, 1);
    }
};

TEST_F(Aids, SlowTakesTwoStepsOffKeepsTheCourseAndDoublesItsPrice) {
    launchWith(100);
    play->tapItem("slowBtn");
    EXPECT_TRUE(shows("Cannot slow\nbelow\nspeed 0"));
    EXPECT_EQ(game().diamonds, 100);

    ASSERT_TRUE(bounce(4));
    ASSERT_EQ(zeSpeed(), 3);
    const Vec2 course = normalized(zorbelVelocity());
    play->tapItem("slowBtn");
    // Two steps off 3 leave 1, which goes with the level's starting speed. The price was 60, so
    // 100 diamonds become 40, and the next use costs 120.
    EXPECT_EQ(zeSpeed(), 1);
    EXPECT_LT(glm::distance(zorbelVelocity(), course * (level().speedAtLvlStart / kUnitSpeed)), 0.01f);
    EXPECT_EQ(game().diamonds, 40);
    EXPECT_TRUE(shows("120"));

    // Four more bounces make the Zorbel fast enough to be slowed again, which leaves the diamonds
    // as the reason to refuse.
    ASSERT_TRUE(bounce(4));
    play->tapItem("slowBtn");
    EXPECT_TRUE(shows("Not enough\ndiamonds"));
    EXPECT_EQ(game().diamonds, 40);
}

TEST_F(Aids, DeleteRemovesTheMirrorOrSaysWhyNot) {
    launchWith(149);
    play->tapItem("garbageBtn");
    EXPECT_TRUE(shows("No mirror\non the\nscreen"));

    drawOutOfTheWay();
    play->tapItem("garbageBtn");
    EXPECT_TRUE(mirror().empty());
    EXPECT_EQ(game().diamonds, 99);

    drawOutOfTheWay();
    level().diamondsCollectedThisLevel = 1;
    play->tapItem("garbageBtn");
    EXPECT_TRUE(shows("Not enough\ndiamonds\nwhen the\nlevel started"));
    EXPECT_FALSE(mirror().empty());
    EXPECT_EQ(game().diamonds, 99);
}

TEST_F(Aids, TheShopHalvesThePriceOfSlow) {
    startInLevel(firstLevelWhere(isPlainFlight),
                 [](singleton& save) { save.findShopItem(items::kHalfSlowPrice)->itemPurchased = true; });
    // Half of the 60 that the first use costs without this item.
    EXPECT_EQ(play->world().findComponents<slowBtn>().front()->gimmeCurrentSlowPrice(), 30);
}

}  // namespace
}  // namespace zorbel
