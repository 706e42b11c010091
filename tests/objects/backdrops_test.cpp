/*
 * Shows the moving backdrops of a level one at a time and checks how their colours, clouds,
 * meteors and particles develop. The show helper loads the level again and switches on the node
 * that carries a given script, without playing a frame, so a test can still set things before the
 * backdrop runs. Some behaviour counts frames and some follows the game clock. Tests tell the two
 * apart by setting the time scale to 0, where frames go on and the clock stands still.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "levels/level_state.h"
#include "objects/backdrops/asteroid_belt.h"
#include "objects/backdrops/nebula.h"
#include "objects/backdrops/nebula_clouds.h"
#include "objects/backdrops/particle_backdrops.h"
#include "platform/screen.h"
#include "state/names.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

constexpr std::string_view kLevel = "0103 Mode01 Level03";
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kPurple{195.0f / 255, 0, 161.0f / 255};

class Backdrops : public LevelTest {
protected:
    void SetUp() override { startInLevel(kLevel); }

    World& world() { return play->world(); }

    /// Shows the backdrop that a script drives, in a level loaded anew.
    template <class Backdrop>
    Node& show() {
        // A new load gives each call a backdrop that has not run yet, even when one test shows
        // several.
        play->loadLevel(kLevel);
        play->step(2);
        Node& node = world().findComponents<Backdrop>().at(0)->node();
        // Backdrops start out hidden, and a level switches on the one it wants.
        EXPECT_FALSE(node.active());
        node.setActive(true);
        return node;
    }

    Color nebulaTint() { return world().find(tags::kNebulaPicture)->get<Sprite>().color; }
    std::vector<Node*> clouds() { return world().findAll(tags::kNebulaCloud); }
};

TEST_F(Backdrops, TheIntroTapsShowTheOneThatTheCodeNames) {
    // Codes 4 and 61 both lead to the nebula, since its codes differ only in the palette.
    const std::pair<int, std::string> cases[] = {
        {1, "asteroidBelt"}, {2, "randomStars"},          {3, "asteroidZoomWhite"}, {4, "nebula"},
        {61, "nebula"},      {9, "asteroidStormOblique"}, {10, "asteroidZoomColor"}};
    for (const auto& [code, expected] : cases) {
        startInLevel(kLevel);
        level().background = code;
        launch();
        play->wait(0.2f);
        for (const auto& root : world().roots()) {
            // Other roots of the scene are skipped, because only backdrops are expected to be
            // hidden.
            if (std::ranges::count(cases, root->name, &std::pair<int, std::string>::second) == 0) continue;
            // Checks both sides: the expected one is active and not transparent, and every other
            // one in the table is off or invisible.
            EXPECT_EQ(root->active() && root->opacity > 0, root->name == expected)
                << code << ' ' << root->name;
        }
    }
}

TEST_F(Backdrops, TheNebulaStepsThroughThePaletteOfItsCode) {
    const std::vector<Color> all{kWhite, kRed, kBlue, kPurple};
    // Two-digit codes pair two colours, and 8 takes all four. The unknown 99 also gets all four,
    // but is logged, which accounts for the single line expected at the end.
    const std::pair<int, std::vector<Color>> palettes[] = {{4, {kWhite}},
                                                           {5, {kRed}},
                                                           {6, {kBlue}},
                                                           {7, {kPurple}},
                                                           {8, all},
                                                           {99, all},
                                                           {41, {kWhite, kRed}},
                                                           {42, {kWhite, kBlue}},
                                                           {43, {kWhite, kPurple}},
                                                           {51, {kRed, kBlue}},
                                                           {52, {kRed, kPurple}},
                                                           {61, {kBlue, kPurple}}};
    game().showDebugLog = true;
    for (const auto& [code, palette] : palettes) {
        SCOPED_TRACE(code);
        show<nebulaBackground>();
        // Set before the first step, so the nebula finds its code when it begins to run.
        level().background = code;
        play->step();
        // The opacity of the first frame serves as the full brightness for the fades below.
        const float full = nebulaTint().a;
        for (std::size_t step = 0; step < palette.size(); ++step) {
            EXPECT_EQ(nebulaTint().withAlpha(1), palette[step]);
            // The picture fades out completely and comes back in the next colour, so the change
            // happens while it cannot be seen. For code 41 the loop sees white, then red.
            ASSERT_TRUE(play->waitUntil([&] { return nebulaTint().a <= 0; }, 40));
            ASSERT_TRUE(play->waitUntil([&] { return nebulaTint().a >= full; }));
            EXPECT_EQ(clouds().back()->get<Sprite>().color.withAlpha(1), nebulaTint().withAlpha(1));
        }
        // After the last colour the palette starts over, and a palette of one colour returns to
        // itself.
        EXPECT_EQ(nebulaTint().withAlpha(1), palette.front());
    }
    EXPECT_EQ(logged("Can't figure out what background"), 1);
}

TEST_F(Backdrops, ColourStepsThatFallIntoAFadeLeaveTheNebulaAsBrightAsBefore) {
    show<nebulaBackground>();
    level().background = 8;
    play->step();
    const float full = nebulaTint().a;
    ASSERT_TRUE(play->waitUntil([&] { return nebulaTint().a <= 0; }, 40));
    // Stops the fade-in partway, at 60 percent, when the second colour is coming up.
    ASSERT_TRUE(play->waitUntil([&] { return nebulaTint().a >= 0.6f * full; }));

    // Colour steps count frames, and the fade waits.
    world().time.scale = 0;
    // Purple is the fourth colour, so the steps to blue and to purple both fall into the halted
    // fade.
    ASSERT_TRUE(
        play->waitUntil([&] { return clouds().back()->get<Sprite>().color.withAlpha(1) == kPurple; }, 60));
    world().time.scale = 1;
    play->wait(12);
    // The brightness must come back to the full value, not to the 60 percent at which the steps
    // caught it.
    EXPECT_EQ(nebulaTint(), kPurple.withAlpha(full));
}

TEST_F(Backdrops, AtHalfTheFrameRateHalfAsManyCloudsMakeAColourStep) {
    game().showDebugLog = true;
    show<nebulaBackground>();
    world().platform().screen->vsyncCount = 2;
    // A cloud comes every 90 frames, so this is five clouds, too few for a colour step. The next
    // five bring the first one, from index 0 to 1.
    play->step(5 * 90);
    EXPECT_EQ(logged("currentColor="), 0);
    play->step(5 * 90);
    EXPECT_EQ(logged("currentColor=1"), 1);
}

TEST_F(Backdrops, CloudsGatherInAPauseThenDriftOffAndGo) {
    Node& nebula = show<nebulaBackground>();
    world().time.scale = 0;
    // One frame short of the first cloud. The 91 frames after it reach frame 180, when the second
    // appears, all with the clock at a standstill.
    play->step(89);
    EXPECT_THAT(clouds(), testing::IsEmpty());
    play->step(91);
    ASSERT_EQ(clouds().size(), 2u);
    // The nebula is placed from a corner of the view, so the expected point moves with the width
    // of the screen.
    const Vec2 anchor = Camera::main(world()).viewportToWorld({1, 0}) + Vec2{-1.81f, 4.76f};
    EXPECT_LT(glm::distance(Vec2{nebula.transform().position()}, anchor), 1e-4f);

    // A Ref turns false once its node is gone, which is how the end of this cloud is noticed later
    // on.
    const Ref<Node> first = clouds().front();
    world().time.scale = 1;
    play->step(240, 0.016f);
    // A cloud drifts along a fixed heading for 2.5 percent of the picture's width, measured from
    // the nebula's own place.
    const Vec2 target =
        anchor + directionOf(-195.7f) * 0.025f * world().find(tags::kNebulaPicture)->get<Sprite>().size.x;
    EXPECT_LT(glm::distance(Vec2{first->transform().position()}, target), 0.01f);

    // The 49th cloud has the drawing orders renumbered.
    play->step(49 * 90 - 420);
    // Frames so far were 89 + 91 + 240 = 420, so the step above ends at frame 4410, which is 49
    // clouds of 90 frames.
    EXPECT_FALSE(first);
    EXPECT_THAT(world().findComponents<cloudNebula1>(), testing::IsEmpty());
    EXPECT_EQ(clouds().front()->get<Sprite>().order, 1);
    play->step(90);
    // The numbering starts at whatever the oldest cloud has, and each newer cloud must come
    // exactly one higher.
    int order = clouds().front()->get<Sprite>().order;
    for (Node* cloud : clouds()) EXPECT_EQ(cloud->get<Sprite>().order, order++);
}

TEST_F(Backdrops, MeteorsComeByTheFrameAndTheBeltGrowsByTheClock) {
    const auto& belt = show<StarFieldGenerator>().get<StarFieldGenerator>();
    world().time.scale = 0;
    // No meteor has come by frame 24. By frame 120 there are four fast ones and two slow ones,
    // although the clock stood still.
    play->step(24);
    EXPECT_FALSE(world().find(tags::kFastMeteor));
    play->step(96);
    EXPECT_EQ(world().findAll(tags::kFastMeteor).size(), 4u);
    EXPECT_EQ(world().findAll(tags::kSlowMeteor).size(), 2u);
    EXPECT_FLOAT_EQ(belt.b, 0.01f);

    world().time.scale = 1;
    play->wait(35);
    EXPECT_NEAR(belt.a, 2.52f, 1e-3f);
    EXPECT_NEAR(belt.b, 9.5f, 0.011f);

    // One meteor's whole way, by the size it has left.
    play->step(25);
    // The newest meteor is taken, so that most of its way is still ahead.
    const Ref<Node> meteor = world().findAll(tags::kFastMeteor).back();
    // Meteors shrink as they travel, so the size marks how far one has come. The place is given
    // relative to the belt.
    const auto placeAtSize = [&](float size) {
        EXPECT_TRUE(play->waitUntil([&] { return meteor->transform().localScale.x <= size; }));
        return Vec2{meteor->transform().position() - belt.transform().position()};
    };
    EXPECT_LT(glm::distance(placeAtSize(0.4f), {-8.23f, 4.75f}), 0.1f);
    EXPECT_LT(glm::distance(placeAtSize(0.002f), {-3.03f, 4.25f}), 0.1f);
    // Once it has shrunk to almost nothing, the meteor is removed within a few frames.
    play->step(6);
    EXPECT_FALSE(meteor);
}

TEST_F(Backdrops, TheEmissionRisesInQuickeningStepsThatWaitOutAPause) {
    game().showDebugLog = true;
    Range& rate = show<asteroidStormZoomWhiteBkg>().get<ParticleSystem>().rate;
    // Set before the first frame, so this is the emission that the fade-in has to reach.
    rate = {3, 4.5f};
    const struct {
        // Both ends climb by one per step until the minimum stops at 3. The maximum goes on to 5,
        // the first whole step past 4.5. After the first, each wait is 0.2 seconds shorter.
        float wait, min, max;
    } steps[] = {{0.3f, 1, 1}, {1.8f, 2, 2}, {1.6f, 3, 3}, {1.4f, 3, 4}, {1.2f, 3, 5}};
    for (const auto& step : steps) {
        play->wait(step.wait);
        // The clock stands still for three seconds of play, and the rate must not move, or the
        // next step would come early.
        world().time.scale = 0;
        play->wait(3);
        world().time.scale = 1;
        EXPECT_EQ(std::pair(rate.min, rate.max), std::pair(step.min, step.max));
    }
    // The target is reached, but the end of the fade-in is reported only with the step after it.
    EXPECT_EQ(logged("Finished fading in"), 0);
    play->wait(1);
    EXPECT_EQ(logged("asteroidStormZoomWhiteBkg: Finished fading in the asteroidStormZoomWhiteBkg"), 1);

    const Range& starRate = show<RandomStarBackG>().get<ParticleSystem>().rate;
    play->wait(17.9f);
    EXPECT_EQ(starRate.max, 9);
    play->wait(0.6f);
    EXPECT_EQ(logged("RandomStarBackG: Finished fading in the RandomStarBackG"), 1);
}

TEST_F(Backdrops, TheObliqueStormPoursFromTheCornerAndWandersAroundItsHeading) {
    Node& storm = show<asteroidStorm>();
    // A reference to the live value, while base keeps a copy of the heading at the start.
    const float& heading = storm.get<ParticleSystem>().shape.rotation;
    const float base = heading;
    world().time.scale = 0;
    std::set<float> headings;
    // These 600 frames bring 20 different headings, one for every 30 frames, even though the clock
    // is stopped.
    for (int frame = 0; frame < 20 * 30; ++frame) {
        play->step();
        headings.insert(heading);
    }
    EXPECT_EQ(headings.size(), 20u);
    // Each heading is measured from the first one, so the wandering may not add up and carry the
    // storm away.
    EXPECT_THAT(headings, testing::Each(testing::FloatNear(base, 10)));
    EXPECT_LT(glm::distance(play->toScreen(storm.transform().position()), {0, 1920}), 0.1f);
}

TEST_F(Backdrops, EveryOneHasItsPicturesAndLeavesThePlaysChancesAlone) {
    // A copy of the generator from before the backdrops run. If one of them drew from the world's
    // generator, the two would give different numbers at the end.
    Random untouched = world().random;
    // The lists hold pointers to different script types, so the parameter is generic and each
    // pointer is taken as a Script.
    const auto showAll = [&](auto scripts) {
        for (Script* script : scripts) script->node().setActive(true);
    };
    showAll(world().findComponents<ParticleBackdrop>());
    showAll(world().findComponents<nebulaBackground>());
    showAll(world().findComponents<StarFieldGenerator>());
    play->wait(5);
    // Drawing the whole scene makes a picture that cannot be found show up in the log.
    play->shot(folder.path() / "backdrops.png");
    EXPECT_EQ(logged("is missing"), 0);
    EXPECT_EQ(world().random.unit(), untouched.unit());
}

}  // namespace
}  // namespace zorbel
