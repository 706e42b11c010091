#include <gmock/gmock.h>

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
        if (fadingIn) overlay.fill(kBlack.withAlpha(0.5f));
    }

    std::vector<std::string>& events;
    bool fading = false;
    bool fadingIn = false;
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

    // While the scene fades in, its interface waits, though what lies beneath it does not.
    panel.setActive(false);
    pressable->fadingIn = true;
    settle();
    EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre("collider"));
    panel.setActive(true);
    settle();
    EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty());
    pressable->fadingIn = false;
    step(5);
    EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty());
    settle();
    EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre("upper"));
}

TEST_F(Pointer, ALostReleaseEndsThePressAndClicksNothing) {
    addRow(*canvas, "button");
    input.press(kMiddle, InputQueue::Source::Finger);
    step();
    input.cancel();
    step();
    EXPECT_FALSE(world.input.held);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Pointer, AListScrollsByDragFlingAndWheelAndADragPressesNoRow) {
    Node& viewport = addElement(*canvas, "viewport");
    rectOf(viewport).place(align::kCenter, {}, {600, 600}).clipsChildren = true;
    Node& content = addElement(viewport, "content");
    content.add<ListLayout>();
    auto& view = viewport.add<ScrollView>();
    view.content = rectOf(content).dock(align::kTop, {}, {600, 0});
    for (int row = 0; row < 30; ++row) addRow(content, std::to_string(row));
    settle();

    EXPECT_THAT(flick(kMiddle, kMiddle + Vec2{5, 5}), ElementsAre("1"));
    EXPECT_THAT(flick({540, 300}, {540, 300}), IsEmpty()) << "a row outside the viewport";
    EXPECT_THAT(flick(kMiddle, kMiddle + Vec2{0, 90}), IsEmpty());
    step(300);
    EXPECT_GT(view.content->anchoredPosition.y, 120) << "it flies on beyond the 60 units of the drag";

    input.turnWheel(-100);
    settle();
    EXPECT_EQ(view.value(), 0);
    EXPECT_THAT(flick(kMiddle, kMiddle), ElementsAre("28"));
}

}  // namespace
}  // namespace zorbel
