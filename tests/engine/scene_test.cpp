/*
 * Checks the life of a scene: the order of script hooks, fixed steps, tags and destruction,
 * unloading, routines, animators and trails. Tests load a scene or spawn nodes into an empty one,
 * step the world by frames, and compare what happened with an exact list or count. Probes write
 * their hooks into a shared log, and `take` empties it, so a comparison covers what came since the
 * last one. A probe can also carry a plan that changes the scene from within a hook, which is
 * where the order is hardest to keep.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/render/trail.h"
#include "support/engine_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Notes each of its hooks, and then does what the test has planned for that hook.
class Probe final : public Script {
public:
    explicit Probe(Events& log) : log_(log) {}
    std::map<std::string, std::function<void()>> plans;

private:
    void note(const std::string& hook) {
        // Logged before the plan runs, so that whatever the plan sets off appears after the hook
        // that caused it.
        log_.push_back(node().name + "." + hook);
        if (plans.contains(hook)) plans[hook]();
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedStep() override { note("fixed"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Events& log_;
};

class Scene : public EngineTest {
protected:
    Events take() { return std::exchange(events, {}); }
    // Gives a bare script on a node of its own, for routines that need an owner to run on.
    Script& spawnScript() {
        return world.spawn([](Node& node) { node.add<Script>(); }).get<Script>();
    }
};

TEST_F(Scene, HooksRunInSceneOrderAndAllStartsComeBeforeAnyFrame) {
    load([&](World& w) {
        Node &hidden = w.addNode("hidden"), &a = w.addNode("a"), &b = w.addNode("b");
        hidden.setActive(false);
        // Shows the hidden node in the middle of the starts. It has to catch up on its own create,
        // enable and start before the first fixed step.
        b.add<Probe>(events).plans["start"] = [&] { hidden.setActive(true); };
        a.add<Probe>(events);
        hidden.add<Probe>(events);
    });
    EXPECT_THAT(take(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
    step();
    // The hidden node comes first in the fixed steps and frames, although it woke last: the order
    // is that of the scene.
    EXPECT_THAT(take(),
                ElementsAre("a.start", "b.start", "hidden.create", "hidden.enable", "hidden.start",
                            "hidden.fixed", "a.fixed", "b.fixed", "hidden.frame", "a.frame", "b.frame"));
}

TEST_F(Scene, FixedStepsFollowGameTime) {
    load([&](World& w) { w.addNode("a").add<Probe>(events); });
    const auto stepsIn = [&](int frames, float seconds) {
        step(frames, seconds);
        return std::ranges::count(take(), "a.fixed");
    };
    // Over 6000 frames a rounding error in the summed time would show as a step too many or too
    // few.
    EXPECT_EQ(stepsIn(6000, 1.0f / 60), 6000);
    EXPECT_EQ(stepsIn(30, 1.0f / 30), 60);
    EXPECT_EQ(stepsIn(1, 5), 6) << "a long frame counts as 0.1 s";
    world.time.scale = 0;
    EXPECT_EQ(stepsIn(10, 1.0f / 60), 0);
}

TEST_F(Scene, ANodeMayHideItselfInItsEnableHook) {
    load([&](World& w) {
        Node& panel = w.addNode("panel");
        // The panel hides itself before its child's turn comes, so the child gets no hook, not
        // even create.
        panel.add<Probe>(events).plans["enable"] = [&] { panel.setActive(false); };
        panel.addChild("child").add<Probe>(events);
    });
    step();
    EXPECT_THAT(take(), ElementsAre("panel.create", "panel.enable", "panel.disable"));
}

TEST_F(Scene, TagsFindActiveNodesInCreationOrderUntilTheFrameOfTheirDestructionEnds) {
    load([](World&) {});
    const Template marker = [](Node& node) { node.setTag("marker"); };
    Node &first = world.spawn(marker), &second = world.spawn(marker);
    first.setActive(false);
    EXPECT_THAT(world.findAll("marker"), ElementsAre(&second));
    first.setActive(true);

    const Ref<Node> child = first.addChild("child");
    first.destroy();
    // The child is already going with its parent; destroying it again must do no harm.
    child->destroy();
    // Both are still found, the first in its old place before the second, though it was hidden and
    // shown again in between.
    EXPECT_THAT(world.findAll("marker"), ElementsAre(&first, &second));
    step();
    EXPECT_THAT(world.findAll("marker"), ElementsAre(&second));
    EXPECT_FALSE(child);
}

TEST_F(Scene, AnUnloadDisablesEverythingWhileHandlesHoldAndTakesWhatTheHooksCreate) {
    Ref<Node> a, kept, lastBorn;
    load([&](World& w) {
        a = w.addNode("a").add<Probe>(events).node();
        w.addNode("b").add<Probe>(events).plans["disable"] = [&] {
            // By now `a` has had its disable. Shown again, it gets a second enable and must get a
            // second disable before it is destroyed.
            a->setActive(true);
            // A node born during the unload belongs to the old scene and goes with it.
            lastBorn = world.spawn([](Node& node) { node.setTag("late"); });
        };
        kept = w.addNode("kept");
        kept->keepAcrossScenes();
    });
    take();
    world.registerScene("first", [](World&) {});
    world.registerScene("second", [](World&) {});
    // Two scenes are asked for in one frame, and the first request stands.
    world.loadScene("first");
    world.loadScene("second");
    world.endFrame();

    EXPECT_THAT(take(),
                ElementsAre("a.disable", "b.disable", "a.enable", "a.disable", "a.destroy", "b.destroy"));
    EXPECT_EQ(world.sceneName(), "first");
    EXPECT_FALSE(a);
    EXPECT_FALSE(lastBorn);
    EXPECT_THAT(world.findAll("late"), IsEmpty());
    EXPECT_TRUE(kept);
}

// Counts once on being started and once after each wait. `count` is held by reference and must
// outlive the routine, while `afterEach` is passed by value, so the routine keeps its own copy
// across the waits.
Routine countWaits(int& count, float duration, std::function<void()> afterEach = {}) {
    while (true) {
        ++count;
        if (afterEach) afterEach();
        co_await seconds(duration);
    }
}

TEST_F(Scene, RoutinesStartAtOnceCountGameTimeAndResumeOnceAFrame) {
    load([](World&) {});
    int halves = 0, instants = 0;
    spawnScript().startRoutine(countWaits(halves, 0.5f));
    spawnScript().startRoutine(countWaits(instants, 0.001f));
    EXPECT_EQ(halves, 1);
    // Half a second is 30 frames, so the first wait ends within these 59 and the second with the
    // 60th.
    step(59);
    EXPECT_EQ(halves, 2);
    step();
    EXPECT_EQ(halves, 3);
    // A millisecond is over long before the next frame, but the routine resumes once a frame: 1 at
    // the start and 60 more.
    EXPECT_EQ(instants, 61);

    world.time.scale = 0;
    step(100);
    // With time stopped both counts stay where they were, 3 + 61.
    EXPECT_EQ(halves + instants, 64);
}

TEST_F(Scene, ARoutineEndsWhenItDeactivatesOrDestroysItsOwnNode) {
    load([](World&) {});
    int hiding = 0, destroying = 0;
    Script &hider = spawnScript(), &destroyer = spawnScript();
    hider.startRoutine(countWaits(hiding, 0, [&] {
        // On the third round the node is switched off and straight on again. It is active when the
        // hook returns, yet the routine must not survive the moment in between.
        hider.node().setActive(hiding < 3);
        hider.node().setActive(true);
    }));
    destroyer.startRoutine(countWaits(destroying, 0, [&] {
        if (destroying == 3) destroyer.node().destroy();
    }));
    step(10);
    EXPECT_EQ(hiding, 3);
    EXPECT_EQ(destroying, 3);
}

TEST_F(Scene, TwoWaitsForTheEndOfTheFrameLetOneWholeFrameRunBetween) {
    // The lambda captures nothing and takes the log as an argument, since a coroutine keeps its
    // arguments but not the captures of its closure.
    static constexpr auto twice = [](Events& log) -> Routine {
        co_await endOfFrame();
        log.push_back("first");
        co_await endOfFrame();
        log.push_back("second");
    };
    load([&](World& w) {
        auto& probe = w.addNode("a").add<Probe>(events);
        probe.plans["start"] = [&] { probe.startRoutine(twice(events)); };
    });
    take();
    step(2);
    EXPECT_THAT(take(),
                ElementsAre("a.start", "a.fixed", "a.frame", "first", "a.fixed", "a.frame", "second"));
}

TEST_F(Scene, AnAnimatorStandsStillWhenDisabledAndResetsWhenItsNodeComesBack) {
    load([](World&) {});
    Node& panel = world.spawn([](Node& node) {
        auto& animator = node.add<Animator>();
        animator.addState("Open").when("close", "Close");
        animator.addState("Close", 1).track(opacityOf(node), {{0, 1}, {1, 0}}).then("Idle");
        animator.addState("Idle");
    });
    auto& animator = panel.get<Animator>();
    animator.setBool("close", true);
    // One frame to take up the flag and 30 for half of the one-second fade, which leaves the
    // opacity at 0.5.
    step(31);
    animator.setEnabled(false);
    // Long enough to finish the fade, if the disabled animator were still running.
    step(60);
    EXPECT_NEAR(panel.opacity, 0.5f, 0.001f);
    animator.setEnabled(true);
    step(31);
    EXPECT_TRUE(animator.inState("Idle"));
    EXPECT_EQ(panel.opacity, 0);

    panel.setActive(false);
    panel.setActive(true);
    // The flag must be cleared along with the state. Were "close" still set, the animator would
    // have left "Open" again within these frames.
    step(5);
    EXPECT_TRUE(animator.inState("Open"));
}

TEST_F(Scene, ATrailGainsOnePointAFrameOnceItsNodeHasMovedFarEnough) {
    load([](World&) {});
    Node& pen = world.spawn([](Node& node) { node.add<Trail>().minDistance = 0.3f; });
    // Distance is measured from the last point, not the last frame: 0.2 is too near to 0, but 0.31
    // is far enough, though just 0.11 from the position before. The leap to 3 adds one point and
    // does not fill the gap, and standing still adds none.
    for (const auto& [x, points] : {std::pair{0.0f, 1}, {0.2f, 1}, {0.31f, 2}, {3.0f, 3}, {3.0f, 3}}) {
        pen.transform().setPosition(Vec2{x, 0});
        step();
        EXPECT_EQ(pen.get<Trail>().pointCount(), points) << x;
    }
}

}  // namespace
}  // namespace zorbel
