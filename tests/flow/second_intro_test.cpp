/*
 * Plays the second introduction from the shrinking Zorbel through the timed lessons to the launch,
 * the bounces and the end of the run, checking texts, pictures, drawing, pay and pauses on the
 * way. Most tests wait for `launches()` first, because no mirror can be drawn before it. `loadAs`
 * registers a scene put together by the test and loads it, which lets a different growth, set of
 * lessons or launcher take the usual one's place. Times are measured on the world's clock and
 * compared with a small tolerance, since events fall on whole steps.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "flow/intro_lessons.h"
#include "play/intro_launcher.h"
#include "play/swipe_trail_intro.h"
#include "scenes/scenes.h"
#include "support/intro_test.h"

namespace zorbel {
namespace {

using testing::ElementsAre;

class SecondIntro : public IntroTest {
protected:
    SecondIntro() { startInSecondIntro(); }

    float now() { return play->world().time.now(); }
    /// The names of the lessons' pictures that can be seen.
    std::string pictures() {
        std::string names;
        for (const char* name : {"hand", "no2Mirrors", "notTooCloseToZorbel"}) {
            // A picture counts once it is more than half opaque. The names are joined, so two
            // pictures showing together give a string that matches no single expected name.
            if (nodeNamed(name).activeInHierarchy() && nodeNamed(name).worldOpacity() > 0.5f) names += name;
        }
        return names;
    }
    /// Loads a scene made by `build` under a name.
    void loadAs(std::string_view name, const SceneBuilder& build) {
        play->world().registerScene(name, build);
        play->world().loadScene(name);
        play->step(2);
    }
};

TEST_F(SecondIntro, ShrinksTellsFiveLessonsWithTheirPicturesAndLaunches) {
    drawMirror({-1, -2}, {1, -2});
    ASSERT_TRUE(play->waitUntil([&] { return !textOf("lesson").empty(); }, 6));
    EXPECT_NEAR(zorbelScale(), 0.07f, 0.001f);
    EXPECT_FALSE(play->item("reflections"));

    const std::pair<const char*, const char*> lessons[] = {
        {"I always keep moving", ""},
        {"You can try to keep me around using mirrors", "hand"},
        {"You can only create one mirror at a time and ...", "no2Mirrors"},
        {"you cannot create a mirror too close to me.", "notTooCloseToZorbel"}};
    for (const auto& [text, picture] : lessons) {
        const float began = now();
        // This is about the middle of a lesson's 5.3 seconds, when its picture should be clearly
        // visible and the previous one gone.
        play->wait(2.5f);
        EXPECT_EQ(textOf("lesson"), text);
        EXPECT_EQ(pictures(), picture);
        drawMirror({-1, -2}, {1, -2});
        // The text is captured as a copy because not every compiler lets a lambda capture a
        // structured binding directly.
        play->waitUntil([&, text = text] { return textOf("lesson") != text; });
        EXPECT_NEAR(now() - began, 5.3f, 0.06f);
    }
    EXPECT_EQ(textOf("lesson"), "If I reach the edges, it's over, I'm free!");
    EXPECT_EQ(pictures(), "");
    EXPECT_TRUE(mirror().empty()) << "nothing can be drawn before the launch";

    const float began = now();
    ASSERT_TRUE(launches());
    EXPECT_NEAR(now() - began, 2, 0.06f);
    // The direction (11, 27) is about 68 degrees, steeper than the 45 the same launcher gives in
    // another scene.
    EXPECT_NEAR(angleOf(zorbelVelocity()), angleOf({11, 27}), 0.01f);
    // Speed times mass is compared, so the check is on the push given at the launch and holds for
    // whatever mass the body has.
    EXPECT_NEAR(glm::length(zorbelVelocity()) * zorbel().get<Body>().mass, 0.13f, 1e-4);
    EXPECT_EQ(textOf("reflections"), "0");
}

TEST_F(SecondIntro, BouncesSpeedItUpAndArePaidOnceInDiamonds) {
    ASSERT_TRUE(launches());
    std::vector<int> speedUps;
    for (int bounce = 1; bounce <= 11; ++bounce) {
        const float before = game().speed;
        reflect(1);
        // A bounce that speeds the Zorbel up adds 3. The gaps between such bounces widen by one
        // each time, from 2 to 3 to 4, so the eleventh brings nothing.
        if (game().speed == before + 3) speedUps.push_back(bounce);
    }
    EXPECT_THAT(speedUps, ElementsAre(1, 3, 6, 10));
    EXPECT_EQ(textOf("speed"), "5");
    EXPECT_EQ(textOf("reflections"), "11");

    ASSERT_TRUE(offers("nextLvlBtn"));
    // Going back must not open a pause over the finished level, nor stop the reflections from
    // being counted down into diamonds. Eleven bounces are two started tens and pay 2.
    play->back();
    play->wait(10);
    EXPECT_FALSE(play->item("keep_playing_btn"));
    EXPECT_EQ(textOf("reflections"), "0");
    EXPECT_EQ(textOf("diamonds"), "2");
    // Starting the game again shows that the completion and the 2 diamonds were saved and that
    // nothing is paid a second time.
    start();
    EXPECT_EQ(play->world().sceneName(), scenes::kMainMenu);
    EXPECT_EQ(game().diamonds, 2);
}

TEST_F(SecondIntro, ATapOrAStrokeOnTheZorbelCostsNothingAndOneMirrorStandsInsideTheFrame) {
    ASSERT_TRUE(launches());
    play->tap(play->toScreen({-1, -1}));
    // A stroke that begins on the Zorbel is not a mirror, even if it ends well away from it.
    drawMirror(zorbelPosition(), {-2, 0});
    EXPECT_TRUE(mirror().empty());

    // The stroke is aimed past the lower edge of the play area, but the mirror must stop above it.
    // A second stroke then leaves the standing mirror as it was.
    drawMirror({0, -2}, {0, -4.5f}, 5);
    const std::vector<Vec2> first = mirror();
    ASSERT_GT(first.size(), 1u);
    EXPECT_GT(first.back().y, game().p1.y);
    drawMirror({-2, 1}, {-1, 1});
    EXPECT_EQ(mirror(), first);
}

TEST_F(SecondIntro, ClearingItsMirrorAllowsANewOneAndIsLogged) {
    ASSERT_TRUE(launches());
    reflect(1);
    drawMirror({-2, -3}, {-1, -3});
    nodeNamed("pen").get<MirrorController>().destroyAllMirrorsOnTheScreen();
    play->step();
    // Permission to draw has to return together with the mirror's removal, or no new one could
    // follow.
    EXPECT_TRUE(mirror().empty() && game().canDraw);
    EXPECT_EQ(logged("destroyAllMirrors, I found 3 impact objects."), 1);
}

TEST_F(SecondIntro, ItsGrowthBringsASmallZorbelToSizeAndWaitsOutAPause) {
    loadAs(scenes::kSecondIntro, [this](World& world) {
        buildSecondIntroScene(world);
        // The usual start is switched off and the scale set to zero, so the growth alone decides
        // the size.
        zorbel().get<ball_start2IntroLvl>().setEnabled(false);
        zorbel().transform().localScale = {};
    });
    // These steps make 8.96 seconds, just short of the end. The pause must add nothing to that,
    // and 0.19 seconds more then finish the growth, at a depth of 0.1 rather than 0.3.
    play->step(560, 0.016f);
    nodeNamed("pausePanel").setActive(true);
    play->wait(3);
    EXPECT_LT(zorbelScale(), 0.29f);
    nodeNamed("pausePanel").setActive(false);
    play->step(12, 0.016f);
    EXPECT_EQ(zorbel().transform().localScale, Vec3(0.3f, 0.3f, 0.1f));
}

TEST_F(SecondIntro, ItsSlowDownTakesWholeStepsForAWholePrice) {
    ASSERT_TRUE(launches());
    // Three bounces bring two speed-ups, at the first and the third, so there are two steps to
    // take back. Three steps are refused for that reason, and a price of 8 because just 7 diamonds
    // are there.
    reflect(3);
    auto& pen = nodeNamed("pen").get<SwipeTrail2IntroLvl>();
    game().diamonds = 7;
    EXPECT_FALSE(pen.possibleToSlowDown(3, 7));
    EXPECT_FALSE(pen.possibleToSlowDown(2, 8));
    ASSERT_TRUE(pen.possibleToSlowDown(2, 7));
    pen.slowDown(2, 7);
    EXPECT_EQ(game().speed, 13);
    EXPECT_EQ(game().diamonds, 0);
}

TEST_F(SecondIntro, ARestartFromAPauseAtAnyMomentShrinksAndTellsAgain) {
    // The later moments count from shortly after the previous restart, so the pauses fall at
    // different stages, from the shrinking to well beyond the first lessons.
    for (const float moment : {2.0f, 13.0f, 30.5f}) {
        SCOPED_TRACE(moment);
        play->wait(moment);
        play->tapItem("pauseBtn");
        // The state is noted once the pause is open, and eight seconds later size, text and
        // position must be exactly the same.
        const auto standing = std::tuple{zorbelScale(), textOf("lesson"), zorbelPosition()};
        play->wait(8);
        EXPECT_EQ(std::tuple(zorbelScale(), textOf("lesson"), zorbelPosition()), standing);

        press("retryBtn");
        play->wait(1);
        // One second after a restart the Zorbel is partly shrunk from 0.3 and no lesson shows,
        // wherever the run was broken off.
        EXPECT_NEAR(zorbelScale(), 0.26f, 0.01f);
        EXPECT_EQ(textOf("lesson"), "");
    }
    EXPECT_TRUE(launches());
}

TEST_F(SecondIntro, AFailedRunGetsItsPanelBackAfterEitherWayOutOfAPause) {
    ASSERT_TRUE(launches());
    ASSERT_TRUE(offers("retryBtn"));
    // The pause is opened over the panel of a failed run and closed by its button or by going
    // back. Both must return the failure's title and the normal flow of time.
    for (const bool byButton : {true, false}) {
        play->pressBack();
        play->step(2);
        EXPECT_EQ(textOf("title"), "Paused");
        byButton ? press("keep_playing_btn") : play->pressBack();
        play->step(2);
        EXPECT_EQ(textOf("title"), "I'm free!");
        EXPECT_EQ(play->world().time.scale, 1);
    }
    EXPECT_FALSE(play->item("replayLast5Btn"));

    press("mainMenuBtn");
    ASSERT_TRUE(reaches(scenes::kMainMenu));
    // Leaving after a failure does not complete the introduction, so it can be entered again.
    EXPECT_FALSE(game().secondIntroSceneCompleted);
    play->world().loadScene(scenes::kSecondIntro);
    play->step(2);
    EXPECT_TRUE(launches()) << "the texts' flags are still set from the last visit";
}

TEST_F(SecondIntro, ThePlainLessonsEndOnAFullStopAndLaunchAlike) {
    loadAs(scenes::kSecondIntro, [this](World& world) {
        buildSecondIntroScene(world);
        auto& usual = nodeNamed("lessons").get<IntroLessons>();
        // The usual lessons are switched off and the plain ones take over their text box and
        // panels. The full stop in the closing sentence shows which of them ran.
        usual.setEnabled(false);
        auto& plain = usual.node().add<secondIntroSceneTextHandle>();
        plain.myTextBox = usual.myTextBox;
        plain.scorePanel = usual.scorePanel;
        plain.instructions = usual.instructions;
    });
    ASSERT_TRUE(launches());
    EXPECT_EQ(textOf("lesson"), "If I reach the edges, it's over, I'm free.");
}

TEST_F(SecondIntro, ItsLauncherLaunchesAtOnceInAnyOtherScene) {
    loadAs("elsewhere", buildSecondIntroScene);
    // Outside the introduction's own scene name the launcher waits for no lessons, so the Zorbel
    // is already moving after the load.
    EXPECT_NEAR(angleOf(zorbelVelocity()), 45, 0.01f);
    EXPECT_TRUE(game().canDraw);
}

TEST_F(SecondIntro, TheLevelsLauncherFramesTheViewAndWaitsForTheTextsThere) {
    game().theLevel = kFirstLevel;
    loadAs(scenes::kSecondIntro, [this](World& world) {
        buildLevelScene(world);
        zorbel().transform().localScale = {0.1f, 0.1f, 0.1f};
    });
    std::vector<Line*> lines = play->world().findComponents<Line>();
    // Other lines in the scene are dropped, since the checks below pick the frame's lines by their
    // place in the list.
    std::erase_if(lines, [](const Line* line) { return line->node().name != "frameLine"; });
    ASSERT_EQ(lines.size(), 10u);
    const Vec2 p3 = game().p3;
    EXPECT_LT(glm::distance(lines[4]->points[1], p3 + Vec2{0.35f, 0.475f}), 1e-5f);
    EXPECT_LT(glm::distance(lines[7]->points[0], p3 + Vec2{0.475f, 1.1f}), 1e-5f);

    EXPECT_FALSE(game().secondSceneTextCanStart || game().canDraw);
    play->wait(3);
    EXPECT_TRUE(game().secondSceneTextCanStart);
    EXPECT_EQ(zorbelVelocity(), Vec2{});
    // A level scene has no lessons to report their end, so the test sets the flag itself. Until
    // then the Zorbel stands still, although the texts were allowed to start.
    game().iFinishedWithTheText = true;
    play->step();
    EXPECT_NEAR(glm::length(zorbelVelocity()), 30 / kUnitSpeed, 1e-3);
    EXPECT_TRUE(game().canDraw);
}

}  // namespace
}  // namespace zorbel
