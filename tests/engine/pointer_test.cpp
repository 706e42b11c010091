/*
 * Feeds presses, moves and releases into the input queue and checks who gets them: a button, the
 * ball's collider, a list, the scripts that read the world's input, or nobody. The fixture sets a
 * pressable ball in the middle of the screen under an empty canvas, and the tests lay buttons and
 * panels over it. Whatever acts adds its name to the shared `events`, which the helpers empty as
 * they hand it over. Time matters throughout: a thing must stand in view for a while before it can
 * be pressed, so tests call `settle` when they want a press to land, and step a few frames when
 * they want it refused.
 */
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

// The script on the ball. It logs presses that reach the collider, records the pointer as scripts
// see it, and lets a test lay a fade over the scene through `fading` and `dark`.
struct Pressable final : Script {
    explicit Pressable(std::vector<std::string>& log) : events(log) {}
    void onPress() override { events.push_back("collider"); }
    void onFrame() override {
        const InputState& input = world().input;
        // The frame of the release is recorded as well, since scripts can still read a position in
        // it.
        if (input.held || input.released) pointers.push_back(input.pointer);
    }
    void onOverlay(Overlay& overlay) override {
        overlay.takesPresses = fading;
        if (dark > 0) overlay.fill(kBlack.withAlpha(dark));
    }

    std::vector<std::string>& events;
    /// Where the scripts have seen the finger, frame by frame.
    std::vector<Vec2> pointers;
    bool fading = false;
    /// How dark a fade lies over the scene.
    float dark = 0;
};

class Pointer : public EngineTest {
protected:
    Pointer() {
        load([&](World& w) {
            Node& ball = w.addNode("ball");
            // The press radius is far wider than the collider itself. On this screen its 0.45
            // units come to between 80 and 90 pixels, which the first test probes from both sides.
            ball.add<CircleCollider>(0.1f).pressRadius = 0.45f;
            pressable = ball.add<Pressable>(events);
            canvas = addCanvas(w, "canvas");
        });
        // Without this the first press of a test would meet a ball that has only just arrived, and
        // be refused.
        settle();
    }

    Button& addRow(Node& parent, const std::string& name) {
        Button& button = addButton(parent, name, name);
        rectOf(button).place(align::kCenter, {}, {400, 200});
        // `name` is copied into the handler, which outlives this call.
        button.onClick = [this, name] { events.push_back(name); };
        return button;
    }

    static Vec2 at(const Component& element) { return rectOf(element).screenRect().center(); }

    /// Lets what shows stand long enough to be pressed.
    void settle() { step(20); }

    /// A whole gesture between two frames, as after a hitch.
    std::vector<std::string> flick(Vec2 from, Vec2 to) {
        // The three are queued before a frame runs, so the press, the move and the release must be
        // told apart from the queue alone. Emptying the log afterwards lets the next flick start
        // afresh.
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
    // Ten pixels further out the press misses, although it is released on the ball: where it began
    // decides.
    EXPECT_THAT(flick(kMiddle + Vec2{90, 0}, kMiddle), IsEmpty());

    addRow(*canvas, "lower");
    // Both rows have the same place and size, so the one added later covers the other.
    Button& upper = addRow(*canvas, "upper");
    settle();
    EXPECT_THAT(flick(kMiddle, kMiddle), ElementsAre("upper"));
    settle();
    EXPECT_THAT(flick(kMiddle, {10, 10}), IsEmpty()) << "released elsewhere";
    settle();
    EXPECT_THAT(flick(kMiddle, kMiddle + Vec2{60, 0}), ElementsAre("upper")) << "a sloppy tap";
    settle();
    // The button reaches 200 pixels to either side, so this release is still on it. It is the
    // distance of 150 that makes a swipe, where 60 passes as a tap.
    EXPECT_THAT(flick(kMiddle, kMiddle + Vec2{150, 0}), IsEmpty()) << "a swipe within the button";
    upper.interactable = false;
    // A button that is not interactable still covers what lies beneath: the press is lost and does
    // not fall through to the lower one.
    EXPECT_THAT(flick(kMiddle, kMiddle), IsEmpty());
    upper.node().setActive(false);
    settle();
    EXPECT_THAT(flick(kMiddle, kMiddle), ElementsAre("lower"));

    pressable->fading = true;
    // The fade takes presses once its overlay hook has run with the new flag, which needs a frame.
    step();
    EXPECT_THAT(flick(kMiddle, kMiddle), IsEmpty());
}

TEST_F(Pointer, APressLandsOnlyOnWhatHasArrivedAndStoodInViewForAMoment) {
    addRow(*canvas, "lower");
    Button& upper = addRow(*canvas, "upper");
    Node& panel = upper.node();
    // Within the press radius of the ball and on both rows at once, so that hiding a row hands the
    // same pixel to the next thing below.
    const Vec2 overTheBall = kMiddle + Vec2{80, 0};
    // The cases build on each other: each change is made to what the one before left behind, and
    // the first needs the upper row not interactable. Their order therefore matters.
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
        // Five frames are too few for an arrival to count as settled, while the 20 further down
        // are enough.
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
    // Held far beyond the settling time: the press is judged by the moment it began, and is not
    // taken up later.
    step(40);
    EXPECT_FALSE(world.input.held);
    input.release();
    step(2);
    EXPECT_THAT(events, IsEmpty());

    // Under a fade, nothing can be pressed until the fade is at most half dark, and has been for a moment.
    for (const bool panelShows : {false, true}) {
        // With the panel hidden the ball lies bare, because the lower row was hidden for good
        // above.
        panel.setActive(panelShows);
        pressable->dark = 0.6f;
        // Even after settling, a fade of 0.6 refuses the press, so here it is the darkness and not
        // the wait that counts.
        settle();
        EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty());
        pressable->dark = 0.5f;
        // At 0.5 the fade is light enough, but the wait starts from when it became so, and five
        // frames do not complete it.
        step(5);
        EXPECT_THAT(flick(overTheBall, overTheBall), IsEmpty());
        settle();
        EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre(panelShows ? "upper" : "collider"));
    }
}

TEST_F(Pointer, EveryControlTakesATapOnlyAMomentAfterThePressOfTheTapBeforeOnIt) {
    const Vec2 overTheBall = kMiddle + Vec2{80, 0};
    Button& button = addRow(*canvas, "button");
    // Moved well away from the ball, so that either control can be tapped without covering the
    // other.
    rectOf(button).place(align::kCenter, {0, 600}, {400, 200});
    // Taps a place `taps` times, a press every `period` frames held `held` frames, and tells what acted.
    const auto tapInRhythm = [&](Vec2 pixel, int taps, int period, int held) {
        for (int tap = 0; tap < taps; ++tap) {
            input.press(pixel, InputQueue::Source::Finger);
            step(held);
            input.release();
            step(period - held);
        }
        return std::exchange(events, {});
    };
    // The wait runs from press to press, whether or not the earlier one acted. In the hurried run
    // the third press comes 28 frames after the first, more than the 21 that suffice in the steady
    // rhythm, and is still refused because the second came 14 before it. How long a tap is held
    // does not matter: with 22 frames of 27 held, just 5 lie between release and press, and all
    // six act.
    const struct {
        const char* played;
        int taps, period, held;
        std::size_t acts;
    } rows[] = {
        {"a double tap", 2, 5, 2, 1},
        {"a triple tap", 3, 8, 3, 1},
        {"a hurried run", 6, 14, 4, 1},
        {"a steady rhythm, each tap held most of the way", 6, 21, 15, 6},
        {"a steady rhythm, each tap held longer than the settle time", 6, 27, 22, 6},
        {"two taps, the second a moment after the first", 2, 30, 5, 2},
    };
    for (const auto& [control, pixel] : {std::pair{"collider", overTheBall}, {"button", at(button)}}) {
        for (const auto& [played, taps, period, held, acts] : rows) {
            SCOPED_TRACE(testing::Message() << control << ", " << played);
            // Keeps the last tap of one row from holding back the first of the next.
            settle();
            EXPECT_EQ(tapInRhythm(pixel, taps, period, held), std::vector<std::string>(acts, control));
        }
    }
    // The moment is counted for each control alone.
    settle();
    EXPECT_THAT(flick(overTheBall, overTheBall), ElementsAre("collider"));
    // This press comes four frames after the one on the ball, far too soon for a second tap on the
    // same control.
    EXPECT_THAT(flick(at(button), at(button)), ElementsAre("button"));
}

TEST_F(Pointer, TheSceneHoldsBackOnlyATap) {
    // Where a panel has just closed, a tap does nothing; a swipe reaches the scripts from where it began.
    Node& panel = addRow(*canvas, "panel").node();
    settle();
    panel.setActive(false);
    // The place has been free for too short a time, so the press that follows is withheld from the
    // scripts until it proves to be a swipe.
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
    // The finger is already 150 pixels away, but the scripts first see the press where it began,
    // and catch up with the finger in the next frame. Otherwise a swipe would lose its start.
    EXPECT_EQ(world.input.pointer, down);
    step();
    EXPECT_TRUE(world.input.held);
    EXPECT_EQ(world.input.pointer, (down + Vec2{150, 0}));
    input.release();
    step();
    EXPECT_TRUE(world.input.released);
    EXPECT_THAT(events, IsEmpty());
}

// Whether the scene withheld the press as a tap or took it, a panel that arrives over it never sees it: not
// in the frame it arrives in, nor when the finger then moves off as a swipe.
TEST_F(Pointer, APressNeverReachesTheScriptsUnderWhatArrivedOverItHoweverItMoves) {
    Node& panel = addRow(*canvas, "panel").node();
    const Vec2 down = kMiddle - Vec2{150, 0};
    ASSERT_TRUE(rectOf(panel).screenRect().contains(down));
    for (const bool withheld : {true, false}) {
        SCOPED_TRACE(withheld ? "withheld as a tap where the panel has just closed" : "taken by the scene");
        panel.setActive(true);
        settle();
        panel.setActive(false);
        // Five frames after the panel closes the press is withheld; after the full wait the scene
        // takes it at once.
        withheld ? step(5) : settle();
        input.press(down, InputQueue::Source::Finger);
        step();
        EXPECT_EQ(world.input.held, !withheld);

        panel.setActive(true);
        // From here on just the frames with the panel in place count; the press itself was rightly
        // seen in the second case.
        pressable->pointers.clear();
        step();
        // The panel spans 50 pixels to the left of `down` and 350 to the right, so the finger
        // stays over it all the way, even once it has gone far enough for a swipe.
        for (const float x : {20.0f, 150.0f, 300.0f}) {
            input.move(down + Vec2{x, 10});
            step();
        }
        input.release();
        step(2);
        for (const Vec2& seen : pressable->pointers)
            EXPECT_FALSE(rectOf(panel).screenRect().contains(seen)) << "seen at " << seen.x << ", " << seen.y;
        EXPECT_THAT(std::exchange(events, {}), IsEmpty());
    }
}

// A row that a list brings under the finger as it is dragged, such as one built anew, belongs to the list
// that was there when the press began, and the drag goes on over it.
TEST_F(Pointer, ARowThatComesUnderADragBelongsToItsList) {
    Node& viewport = addElement(*canvas, "viewport");
    rectOf(viewport).place(align::kCenter, {}, {600, 800}).clipsChildren = true;
    ScrollView& list = viewport.add<ScrollView>();
    Node& content = addElement(viewport, "content");
    // The content is 3000 pixels tall in a view of 800, which leaves the list room to follow both
    // drags.
    list.content = rectOf(content).dock(align::kTop, {}, {600, 3000});
    // Every row gets the same place in the content, so a fresh one appears just where the pressed
    // one was. The return type is spelt out because the lambda would otherwise return the node by
    // value.
    const auto addListRow = [&](const std::string& name) -> Node& {
        Button& row = addRow(content, name);
        rectOf(row).place(align::kTop, {0, -300}, {400, 200});
        return row.node();
    };
    Node& pressed = addListRow("pressed");
    settle();

    Vec2 finger = at(pressed.get<Button>());
    const auto drag = [&](float pixels) {
        for (int frame = 0; frame < 10; ++frame) {
            input.move(finger += Vec2{0, pixels / 10});
            step();
        }
        step();
    };
    input.press(finger, InputQueue::Source::Finger);
    step();
    drag(100);
    // The row that took the press vanishes while the finger is still down, as when a list is
    // rebuilt in mid-drag.
    pressed.setActive(false);
    const Node& fresh = addListRow("fresh");
    step();
    // Makes sure that the fresh row really lies under the finger, without which the rest would
    // prove nothing.
    ASSERT_EQ(elementAt(world, finger), &fresh);
    const float before = at(fresh.get<Button>()).y;
    drag(200);
    EXPECT_NEAR(at(fresh.get<Button>()).y - before, 200, 1) << "the list stopped under the new row";
    input.release();
    step(2);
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
    // A refused press starts the rest anew. The third comes 63 frames after the one that worked,
    // longer than the 40 that suffice elsewhere, but just 21 after the second.
    for (int again = 0; again < 3; ++again) {
        step(20);
        EXPECT_FALSE(backReaches()) << "pressed again in a hurry";
    }
    rest();

    Node& panel = addElement(*canvas, "panel");
    rectOf(panel).place(align::kCenter, {}, {1080, 1920});
    Animator& slide = panel.add<Animator>();
    // The panel stays in its first state until the flag sends it to the second, which lasts a
    // second: long enough for it to be still in view when the key is pressed.
    slide.addState("In").when("leave", "Out");
    slide.addState("Out", 1);
    addRow(panel, "close").answersBackKey = true;
    step(5);
    EXPECT_FALSE(backReaches()) << "it has only just arrived";
    rest();
    // A refused press must not be saved up and delivered once the button has settled.
    EXPECT_FALSE(world.input.back) << "nor was it kept";
    EXPECT_TRUE(backReaches());
    rest();

    Node& sheet = addElement(*canvas, "sheet");
    rectOf(sheet).place(align::kCenter, {}, {1080, 1920});
    // The sheet fills the screen and takes presses, so nothing of the button below can be reached.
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
    // One frame lets the animator act on the flag. The button is still shown and active then, yet
    // must already be out of reach.
    step();
    EXPECT_FALSE(backReaches()) << "its panel has begun to leave";
    EXPECT_THAT(flick(kMiddle, kMiddle), IsEmpty()) << "and takes no press";
}

}  // namespace
}  // namespace zorbel
