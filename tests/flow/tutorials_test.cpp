/*
 * Plays levels through their intro taps and checks which teaching overlay can be seen at each
 * moment. The fixture carries the tests: tapUntilLeft brings a level to a chosen intro text, and
 * showing then asks whether an overlay has visible content. The main path is to load a level, tap,
 * check the overlay, launch the Zorbel and check that the overlay has gone.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "support/intro_test.h"

namespace zorbel {
namespace {

class Tutorials : public IntroTest {
protected:
    /// Something of it can be seen.
    static bool visible(const Node& node) { return node.activeInHierarchy() && node.worldOpacity() > 0; }
    /// An overlay shows through its children.
    bool showing(std::string_view overlay) {
        // An overlay that is a root is judged by its first two children alone; one deeper in the
        // tree is found by name and judged itself.
        for (const auto& root : play->world().roots()) {
            if (root->name == overlay) return visible(root->child(0)) || visible(root->child(1));
        }
        return visible(nodeNamed(overlay));
    }
    /// Taps until that many intro texts are left, and lets overlays come and go.
    void tapUntilLeft(int texts) {
        while (level().clicksOnZorbel < std::ssize(level().introText) - texts) tapZorbel();
        play->wait(0.6f);
    }
};

TEST_F(Tutorials, TheAnnouncerNamesTheLevelAndLeaves) {
    startInMenu();
    const std::pair<const char*, const char*> cases[] = {{"0101 Mode01 Level01", "level 1"},
                                                         {"01100 Mode01 Level100", "level 100"},
                                                         {"0101 Mode01 Levelx", ""},
                                                         {"0101 Mode01", ""}};
    for (const auto& [key, banner] : cases) {
        play->loadLevel(key);
        // The banner is read 1.5 seconds after the load and must be gone 2 seconds later. A key
        // without a level number leaves it empty.
        play->wait(1.5f);
        EXPECT_EQ(textOf("levelAnnouncer"), banner) << key;
        play->wait(2);
        EXPECT_FALSE(play->item("levelAnnouncer")) << key;
    }
}

TEST_F(Tutorials, EachShowsAtItsTapBelowTheZorbelAndLeaves) {
    // textsLeft is how many intro texts are still to come when the overlay appears, so 0 means the
    // last tap. Level 5 is listed twice because two overlays show at that same tap.
    const struct {
        int level, textsLeft;
        const char* overlay;
    } cases[] = {{1, 0, "firstLevelInstructions"},
                 {81, 1, "consumeVerticesInstructions"},
                 {16, 1, "mirrorBetweenRipplesInstructions"},
                 {3, 0, "hintBubble"},
                 {5, 0, "slowTutorial"},
                 {5, 0, "garbageTutorial"},
                 {7, 0, "bottomPanelTutorial"},
                 {15, 0, "blueRippleTutorial"},
                 {18, 0, "multipleReflections"}};
    for (const Vec2& screen : {Vec2{1080, 2340}, Vec2{1536, 2048}}) {
        options.host.screen = {.size = screen, .dpi = 400, .safeArea = {{}, screen}};
        startInMenu();
        for (const auto& [number, textsLeft, overlay] : cases) {
            SCOPED_TRACE(overlay);
            play->loadLevel(levelKey(1, number));
            play->step(2);
            // One tap too early the overlay must still be hidden: for level 81 that is with two
            // texts left, and the next tap brings it.
            tapUntilLeft(textsLeft + 1);
            EXPECT_FALSE(showing(overlay));
            tapUntilLeft(textsLeft);
            EXPECT_TRUE(showing(overlay));
            EXPECT_FALSE(showing("levelAnnouncer"));

            for (const UiRect* pane : play->world().findComponents<UiRect>()) {
                if (pane->node().name != "glass" || !visible(pane->node())) continue;
                const Rect covered = pane->screenRect();
                // Screen y grows upwards, so a pane whose top is less than this point lies wholly
                // below it.
                EXPECT_LT(covered.top(), play->toScreen({0, -0.5f}).y);
                EXPECT_TRUE(covered.left() >= 0 && covered.right() <= screen.x);
            }

            launch();
            zorbel().get<Body>().stop();
            play->wait(4.5f);
            EXPECT_FALSE(showing(overlay));
        }
    }
}

TEST_F(Tutorials, TheHintTakesNoSwipeClearsOverTheZorbelAndReturnsToItsPlace) {
    startInLevel(kFirstLevel);
    launch();
    Node& bubble = nodeNamed("hintBubble");
    Node& glass = bubble.child(0);
    const Vec2 center = Camera::main(play->world()).screenToWorld(glass.get<UiRect>().screenRect().center());
    const Vec3 place = bubble.parent()->transform().localPosition;
    ASSERT_EQ(glass.worldOpacity(), 1);

    drawMirror(center + Vec2{0.5f, 0}, center + Vec2{1.5f, 0});
    EXPECT_FALSE(mirror().empty());
    ASSERT_TRUE(play->waitUntil([&] { return zorbelPosition().y < center.y + 0.1f; }, 2));
    // Held over the glass, so that the fade can be read before the Zorbel has flown past.
    zorbel().get<Body>().stop();
    EXPECT_TRUE(showing("hintBubble"));
    EXPECT_LT(glass.worldOpacity(), 0.3f);

    // Moved away on purpose: without this, the check of the place below would pass even if nothing
    // had put the bubble back.
    bubble.parent()->transform().localPosition = {};
    play->wait(3);
    EXPECT_FALSE(bubble.parent()->active());
    EXPECT_EQ(bubble.parent()->transform().localPosition, place);
    drawMirror({-1, 2}, {1, 2});
    play->wait(1);
    EXPECT_TRUE(showing("hintBubble")) << "a second mirror brings it back";
}

TEST_F(Tutorials, TheWaitingZorbelInvitesTapsUntilTheLaunch) {
    startInLevel(kFirstLevel);
    EXPECT_TRUE(visible(nodeNamed("tapRings")));
    EXPECT_TRUE(play->waitUntil([&] { return showing("tapCaption"); }, 3));
    tapUntilLeft(0);
    EXPECT_FALSE(showing("tapCaption"));
    EXPECT_TRUE(play->waitUntil([&] { return showing("tapCaption"); }, 6));
    EXPECT_EQ(textOf("missionText"), level().introText.back().text) << "it lets the Zorbel finish";
    launch();
    EXPECT_FALSE(visible(nodeNamed("tapRings")) || showing("tapCaption"));
}

}  // namespace
}  // namespace zorbel
