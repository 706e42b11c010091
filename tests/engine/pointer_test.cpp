#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "scenes/widgets.h"
#include "support/engine_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 960};

struct Pressable final : Script {
    explicit Pressable(std::vector<std::string>& log) : events(log) {}
    void onPress() override { events.push_back("collider"); }
    void onOverlay(Overlay& overlay) override {
        overlay.takesPresses = fading;
        if (dark > 0) overlay.fill(kBlack.withAlpha(dark));
    }

    std::vector<std::string>& events;
    bool fading = false;
    /// How dark a fade lies over the scene.
    float dark = 0;
};

class Pointer : public EngineTest {
protected:
    Pointer() {
        load([&](World& w) {
            Node& ball = w.addNode("ball");
            ball.add<CircleCollider>(0.1f).pressRadius = 0.45f;
            pressable = ball.add<Pressable>(events);
            canvas = addCanvas(w, "canvas");
        });
        settle();
    }

    Button& addRow(Node& parent, const std::string& name) {
        Button& button = addButton(parent, name, name);
        rectOf(button).place(align::kCenter, {}, {400, 200});
        button.onClick = [this, name] { events.push_back(name); };
        return button;
    }

    /// Lets what shows stand long enough to be pressed.
    void settle() { step(20); }

    /// A whole gesture between two frames, as after a hitch.
    std::vector<std::string> flick(Vec2 from, Vec2 to) {
        input.press(from, InputQueue::Source::Mouse);
        input.move(to);
        input.release();
        step(4);
        return std::exchange(events, {});
    }

    Ref<Pressable> pressable;
    Ref<Node> canvas;
};

TEST_F(Pointer, TheTopmostElementTakesAPressAndOtherwiseTheCollider) {
    EXPECT_THAT(flick(kMiddle + Vec2{80, 0}, kMiddle), ElementsAre("collider"));
    EXPECT_THAT(flick(kMiddle + Vec2{90, 0}, kMiddle), IsEmpty());

    addRow(*canvas, "lower");
    Button& upper = addRow(*canvas, "upper");
    settle();
    EXPECT_THAT(flick(kMiddle, kMiddle), ElementsAre("upper"));
    settle();
    EXPECT_THAT(flick(kMiddle, {10, 10}), IsEmpty()) << "released elsewhere";
    EXPECT_THAT(flick(kMiddle, kMiddle + Vec2{60, 0}), ElementsAre("upper")) << "a sloppy tap";
    settle();
    EXPECT_THAT(flick(kMiddle, kMiddle + Vec2{150, 0}), IsEmpty()) << "a swipe within the button";
    upper.interactable = false;
    EXPECT_THAT(flick(kMiddle, kMiddle), IsEmpty());
    upper.node().setActive(false);
    settle();
    EXPECT_THAT(flick(kMiddle, kMiddle), ElementsAre("lower"));

    pressable->fading = true;
    step();
    EXPECT_THAT(flick(kMiddle, kMiddle), IsEmpty());
}

TEST_F(Pointer, APressLandsOnlyOnWhatHasArrivedAndStoodInViewForAMoment) {
    addRow(*canvas, "lower");
    Button& upper = addRow(*canvas, "upper");
    Node& panel = upper.node();
    const Vec2 overTheBall = kMiddle + Vec2{80, 0};
    const struct {
        const char* change;
        std::function<void()> make;
        const char* landsOn;
        /// The change is no arrival, and the press lands at once.
        bool atOnce = false;
    } cases[] = {
        {"made interactable", [&] { upper.interactable = true; }, "upper"},
        {"moved a pixel", [&] { panel.transform().localPosition.x += 1; }, "upper"},
        {"faded a little", [&] { panel.opacity = 0.8f; }, "upper"},
        {"fully shown", [&] { panel.opacity = 1; }, "upper"},
        {"pulsing in its place",
         [&] {
             panel.transform().localScale = Vec3{1.04f, 1.04f, 1};
         },
         "upper", true},
        {"just clicked", [&] { upper.click(); }, "upper"},
        {"closed over the lower", [&] { panel.setActive(false); }, "lower"},
        {"opened", [&] { panel.setActive(true); }, "upper"},
        {"lower closed over the ball", [&] { canvas->child(0).setActive(false), panel.setActive(false); },
         "collider"},
        {"opened over the ball", [&] { panel.setActive(true); }, "upper"},
    };
    upper.interactable = false;
    for (const auto& [change, make, landsOn, atOnce] : cases) {
        SCOPED_TRACE(change);
        settle();
        make();
        events.clear();
        step(5);
        const std::vector<std::string> early = flick(overTheBall, overTheBall);
        EXPECT_EQ(early, atOnce ? std::vector<std::string>{landsOn} : std::vector<std::string>{});
        step(20);
        EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre(landsOn)) << "once it has stood a moment";
    }

    // A press that begins too early stays refused however long it lasts, and no script sees it.
    panel.setActive(false);
    settle();
    panel.setActive(true);
    step(5);
    input.press(overTheBall, InputQueue::Source::Finger);
    step(40);
    EXPECT_FALSE(world.input.held);
    input.release();
    step(2);
    EXPECT_THAT(events, IsEmpty());

    // Under a fade, nothing can be pressed until the fade is at most half dark, and has been for a moment.
    for (const bool panelShows : {false, true}) {
        panel.setActive(panelShows);
        pressable->dark = 0.6f;
        settle();
        EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty());
        pressable->dark = 0.5f;
        step(5);
        EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty());
        settle();
        EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre(panelShows ? "upper" : "collider"));
    }
}

TEST_F(Pointer, TheSceneHoldsBackOnlyATapAndAColliderTakesNoQuickSecondTap) {
    const Vec2 overTheBall = kMiddle + Vec2{80, 0};
    EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre("collider"));
    step(5);
    EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty()) << "a double tap";
    step(5);
    EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty()) << "a triple tap";
    settle();
    EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre("collider"));

    // Where a panel has just closed, a tap does nothing; a swipe reaches the scripts from where it began.
    Node& panel = addRow(*canvas, "panel").node();
    settle();
    panel.setActive(false);
    step(5);
    const Vec2 down = kMiddle - Vec2{150, 0};
    input.press(down, InputQueue::Source::Finger);
    step();
    input.move(down + Vec2{20, 0});
    step();
    EXPECT_FALSE(world.input.held) << "still a tap";
    input.move(down + Vec2{150, 0});
    step();
    EXPECT_TRUE(world.input.pressed);
    EXPECT_EQ(world.input.pointer, down);
    step();
    EXPECT_TRUE(world.input.held);
    EXPECT_EQ(world.input.pointer, (down + Vec2{150, 0}));
    input.release();
    step();
    EXPECT_TRUE(world.input.released);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Pointer, TheBackKeyWaitsForWhatItActsOnToStandInPlainViewAndRestsAfterItself) {
    const auto backReaches = [&] {
        input.pressBack();
        step();
        return world.input.back;
    };
    // Longer than the key rests.
    const auto rest = [&] { step(40); };
    EXPECT_TRUE(backReaches()) << "a scene of no such button";
    for (int again = 0; again < 3; ++again) {
        step(20);
        EXPECT_FALSE(backReaches()) << "pressed again in a hurry";
    }
    rest();

    Node& panel = addElement(*canvas, "panel");
    rectOf(panel).place(align::kCenter, {}, {1080, 1920});
    Animator& slide = panel.add<Animator>();
    slide.addState("In").when("leave", "Out");
    slide.addState("Out", 1);
    addRow(panel, "close").answersBackKey = true;
    step(5);
    EXPECT_FALSE(backReaches()) << "it has only just arrived";
    rest();
    EXPECT_FALSE(world.input.back) << "nor was it kept";
    EXPECT_TRUE(backReaches());
    rest();

    Node& sheet = addElement(*canvas, "sheet");
    rectOf(sheet).place(align::kCenter, {}, {1080, 1920});
    sheet.add<Image>("").takesPresses = true;
    settle();
    EXPECT_FALSE(backReaches()) << "covered whole";
    rest();
    sheet.setActive(false);
    step(5);
    EXPECT_FALSE(backReaches()) << "only just uncovered";
    rest();
    EXPECT_TRUE(backReaches());
    rest();

    slide.setBool("leave", true);
    step();
    EXPECT_FALSE(backReaches()) << "its panel has begun to leave";
    EXPECT_THAT(flick(kMiddle, kMiddle), IsEmpty()) << "and takes no press";
}

}  // namespace
}  // namespace zorbel
