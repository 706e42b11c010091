/*
 * Builds the lesson scene in which the player first bounces the Zorbel. SecondIntro makes the
 * shared nodes up front, and the build functions then add scripts to them and wire them together,
 * so a script can refer to a node whose own parts come later. Components are less forgiving: the
 * Zorbel's body and the halo's particles must exist before the launcher takes them, and the edge
 * and exit scripts before the panels' buttons are bound to them. The three panels are filled last
 * and start inactive.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "flow/complete_panel.h"
#include "flow/cue.h"
#include "flow/dimmer.h"
#include "flow/intro_lessons.h"
#include "flow/level_diamonds.h"
#include "flow/navigation.h"
#include "flow/pause_panel.h"
#include "flow/retry_panel.h"
#include "flow/rewards.h"
#include "flow/scene_fader.h"
#include "play/intro_launcher.h"
#include "play/screen_edges.h"
#include "play/startup_growth.h"
#include "play/swipe_trail_intro.h"
#include "scenes/intro/lesson_pictures.h"
#include "scenes/panel_looks.h"
#include "scenes/play_look.h"
#include "scenes/readouts.h"
#include "scenes/scenes.h"
#include "scenes/space.h"
#include "scenes/tuning.h"
#include "scenes/zorbel_look.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr TextStyle kLessonText{.size = 42, .font = Font::Bold};
constexpr TextStyle kCoachingText{.size = 30, .font = Font::Bold};
constexpr TextStyle kHeadingText{.size = 40, .font = Font::Bold, .tracking = 0.16f};

// Heights in the world. The frame runs from -3.5 to 4.
constexpr float kScoreHeight = 4.35f;
constexpr float kLessonHeight = 2.9f;
constexpr float kCoachingHeight = -4.2f;

/// The scene's objects, in the order in which their hooks run, and then its interface from back to front.
struct SecondIntro {
    // Members are initialized in the order of their declaration, so moving a line changes the
    // order of the hooks or of the drawing. The world stands first because the nodes are made from
    // it.
    World& world;

    Node& zorbel = world.addNode("Zorbel");
    Node& halo = world.addNode("halo");
    Node& lessons = world.addNode("lessons");
    Node& pen = world.addNode("pen");
    Node& screenEdges = world.addNode("screenEdges");
    Node& particleCatcher = world.addNode("particleCatcher");
    Node& fader = world.addNode("fader");

    Node& canvas = addCanvas(world, "interface");
    // Lies beneath the dim, so the heading, the lesson and the coaching lines darken with the
    // scene.
    Node& captions = addElement(canvas, "captions");
    /// Beneath the score, so that the diamonds' conversion stays bright.
    Box& dim = addBox(canvas, "dim", {});
    Node& scoreBand = addElement(canvas, "scoreBand");
    // Holds just the readouts. The gain label and the pause button hang from the band itself, so
    // the panel's fade does not touch them.
    Node& scorePanel = addElement(scoreBand, "scorePanel");
    Text& reflections = addReflectionsReadout(scorePanel).number;
    Text& speed = addSpeedReadout(scorePanel).number;
    Text& diamonds = addDiamondsReadout(scorePanel).number;
    Node& retryPanel = addElement(canvas, "retryPanel");
    Node& completePanel = addElement(canvas, "completePanel");
    Node& pausePanel = addElement(canvas, "pausePanel");
};

void buildZorbel(SecondIntro& scene) {
    addZorbelLook(scene.zorbel, tuning::kZorbelPortraitScale);
    addZorbelBody(scene.zorbel);
    addZorbelHalo(scene.halo);

    auto& growth = scene.zorbel.add<startupScale2IntroLvl>();
    growth.myZorbel = scene.zorbel;
    growth.pausePanel = scene.pausePanel;

    auto& launcher = scene.zorbel.add<ball_start2IntroLvl>();
    launcher.myScreenEdgeGameObject = scene.screenEdges;
    launcher.myParticleCatcherGameObject = scene.particleCatcher;
    launcher.pausePanel = scene.pausePanel;
    launcher.scorePanel = scene.scorePanel;
    launcher.secondParticleSystemObject = scene.halo;
    // These look up components that must already be there, so the launcher is wired after the body
    // and the halo are built.
    launcher.rb = scene.zorbel.get<Body>();
    launcher.pSystem = scene.halo.get<ParticleSystem>();
}

/// The heading keeps the player company while the Zorbel shrinks, and is gone before the first text.
void buildLessons(SecondIntro& scene) {
    Node& heading = addText(scene.captions, "heading", "HOW TO PLAY", kHeadingText, theme::kCyan).node();
    rectOf(heading).place(anchorAtHeight(kLessonHeight), {}, {600, 60});
    heading.opacity = 0;
    // Invisible until 0.8 s, full from 2 to 4.7 and gone at 5.9, where the state ends. It is not
    // looped, so the heading does not come back.
    heading.add<Animator>()
        .addState("Show", 5.9f)
        .track(opacityOf(heading), {{0.8f, 0}, {2, 1}, {4.7f, 1}, {5.9f, 0}});

    // Takes the same place as the heading, which is why the two must not show at once. It starts
    // empty and transparent, and the lessons script gets it as its text box.
    Text& text = addText(scene.captions, "lesson", "", kLessonText, theme::kInk.withAlpha(0));
    rectOf(text).place(anchorAtHeight(kLessonHeight), {}, {580, 170});

    auto& lessons = scene.lessons.add<secondIntroSceneTextHandle2IntroLvl>();
    lessons.myTextBox = text;
    lessons.pausePanel = scene.pausePanel;
    lessons.scorePanel = scene.scorePanel;
    // Comes after the script is added, because the pictures are built below its node and stored in
    // its fields.
    addLessonPictures(lessons);
}

/// The readouts above the frame, which appear at the launch.
void buildScore(SecondIntro& scene) {
    scene.diamonds.node().add<diamondsTB2IntroLvl>();
    rectOf(scene.scoreBand).place(anchorAtHeight(kScoreHeight), {}, {theme::kCanvasWidth, 56});
    // The panel's opacity is animated as a whole, so the three readouts fade in together.
    scene.scorePanel.add<Animator>()
        .addState("Show", 0.4f)
        .track(opacityOf(scene.scorePanel), {{0, 0}, {0.4f, 1}});
}

/// While the Zorbel flies, a line below the frame sets the player's task, and then praises it done.
void buildCoaching(SecondIntro& scene) {
    // `passed` says on which side of the second bounce a line belongs: at one reflection the task
    // is due, at two the praise. Neither is due while the Zorbel's velocity is zero.
    const auto addLine = [&](std::string_view name, std::string_view text, Color color, bool passed) {
        Node& line = addText(scene.captions, name, text, kCoachingText, color).node();
        rectOf(line).place(anchorAtHeight(kCoachingHeight), {}, {680, 80});
        // The condition is still asked after this function and the local SecondIntro are gone, so
        // it captures by value and keeps the body in a Ref rather than reaching through `scene`.
        const auto isDue = [passed, body = Ref<Body>{scene.zorbel.get<Body>()}] {
            return body->velocity != Vec2{} && (game().thisLevelReflections > 1) == passed;
        };
        line.add<Cue>(isDue, 0.2f);
    };
    // Both lines have the same place; their conditions exclude each other, so they are never due
    // together.
    addLine("task", "Your turn! Swipe a mirror in my way.\nBounce me at least twice", theme::kCyan, false);
    addLine("praise", "Well done! Now keep me here\nfor as long as you can", theme::kGold, true);
}

void buildPen(SecondIntro& scene) {
    auto& mirrors = scene.pen.add<SwipeTrail2IntroLvl>();
    equipPen(mirrors);
    mirrors.myCollisionGameObject = scene.zorbel;
    mirrors.pausePanel = scene.pausePanel;
    // The reflections and diamonds readouts also go to the converter in buildEdges, so both
    // scripts have to be given the same ones.
    mirrors.mySpeedTextBox = scene.speed;
    mirrors.myScoreReflexionsTextBox = scene.reflections;
    mirrors.myDiamondsTextBox = scene.diamonds;
}

// Returns the edge script because the pause card's resume button has to call it as well.
screenEdges2IntroLvl& buildEdges(SecondIntro& scene) {
    addFrameLine(scene.screenEdges);
    addParticleCatcher(scene.particleCatcher);

    // The converter sits on the gain label's own node, and that node is what the edges receive as
    // myDiamondManager.
    auto& converter = addGainLabel(scene.scoreBand).node().add<addingLevelDiamonds2IntroLvl>();
    wireConverter(converter, scene.reflections, scene.diamonds);

    auto& edges = scene.screenEdges.add<screenEdges2IntroLvl>();
    edges.myCollisionGameObject = scene.zorbel;
    edges.myFader = scene.fader;
    edges.pausePanel = scene.pausePanel;
    edges.retryPanel = scene.retryPanel;
    edges.myDiamondManager = converter.node();
    addPauseButton(scene.scoreBand).bind(edges, &screenEdges2IntroLvl::pauseGame);
    return edges;
}

// Gives each button a retry script of its own, so the pause and retry cards share no state through
// it.
void bindRetry(Button& button) {
    button.bind(button.node().add<retry_btn2IntroLvl>(), &retry_btn::retryBtnWasPressed);
}

void buildPausePanel(SecondIntro& scene, screenEdges2IntroLvl& edges, quit_btn2IntroLvl& exit) {
    const PauseCard card = addPauseCard(scene.pausePanel);
    scene.pausePanel.add<Pause_Panel2IntroLvl>();
    scene.pausePanel.setActive(false);
    bindRetry(card.retry);
    card.mainMenu.bind(exit, &quit_btn2IntroLvl::goToMainMenu);
    card.quit.bind(exit, &quit_btn2IntroLvl::exitTheGame);

    auto& resume = card.resume.node().add<keep_playing_btn2IntroLvl>();
    resume.pausePanel = scene.pausePanel;
    // The back key pauses a failed run too, and hides its panel meanwhile.
    card.resume.onClick = [&resume, &edges] {
        resume.continueGame();
        edges.restoreRetryPanel();
    };
}

void buildRetryPanel(SecondIntro& scene, quit_btn2IntroLvl& exit) {
    const RetryCard look = addRetryCard(scene.retryPanel);
    // The card's look comes ready made; this scene changes only its words.
    look.card.title.text = "I'm free!";
    look.card.note.text = "Bounce me twice before I get away";
    bindRetry(look.retry);
    look.mainMenu.bind(exit, &quit_btn2IntroLvl::goToMainMenu);

    auto& panel = scene.retryPanel.add<RetryPanelOnEnable2IntroLvl>();
    // The panel receives nodes rather than buttons, which lets it show, hide or move them whole.
    panel.mainMenuBtn = look.mainMenu.node();
    panel.replayLast5Btn = look.undo.node();
    panel.retryBtn = look.retry.node();
    panel.nrBounces = scene.reflections;
    scene.retryPanel.setActive(false);
}

void buildCompletePanel(SecondIntro& scene) {
    // The dimmer shares the fader's node with the scene fader and the exit script. It is made
    // before the card because the card's button is bound to it.
    auto& dimmer = scene.fader.add<endOfLevelFading2IntroLvl>();
    dimmer.endOfLevelPanel = scene.dim.node();
    dimmer.levelCompletedPanel = scene.completePanel;
    dimmer.pausePanel = scene.pausePanel;
    // Already has its final hue, so only the alpha has to change to darken the scene. Until then
    // the box is inactive as well as transparent.
    scene.dim.color = theme::kSpace.withAlpha(0);
    scene.dim.node().setActive(false);

    const PanelCard card = addCompleteCard(scene.completePanel, "You've got it!");
    card.note.text = "Reflections turn into diamonds";
    card.addPrimary("nextLvlBtn", "Let's play")
        .bind(dimmer, &endOfLevelFading2IntroLvl::endOfLevel2ndIntroscene);
    scene.completePanel.add<completePanel2IntroLvl>();
    scene.completePanel.setActive(false);
}

}  // namespace

void buildSecondIntroScene(World& world) {
    addCamera(world);
    addDeepSpace(world);
    // A bundle of references: the nodes belong to the world and outlast it.
    SecondIntro scene{world};
    buildZorbel(scene);
    buildLessons(scene);
    buildScore(scene);
    buildCoaching(scene);
    buildPen(scene);
    screenEdges2IntroLvl& edges = buildEdges(scene);

    // A card hangs from near the top of its panel, so on a taller screen the panels start lower.
    const float drop = std::max(rectOf(scene.canvas).height() - 880, 0.0f) / 3;
    // A canvas 1180 high gives a drop of 100; at 880 or less the drop is 0 and the panels fill the
    // canvas.
    for (const Node* panel : {&scene.retryPanel, &scene.completePanel, &scene.pausePanel})
        rectOf(*panel).fill({.top = drop});
    scene.fader.add<Fading2IntroLvl>();
    // One exit script serves the pause and retry cards, so it has to exist before either is built.
    // It gets the Zorbel's body, which buildZorbel has added by now.
    auto& exit = scene.fader.add<quit_btn2IntroLvl>();
    exit.fader = scene.fader;
    exit.zorbel = scene.zorbel.get<Body>();
    buildPausePanel(scene, edges, exit);
    buildRetryPanel(scene, exit);
    buildCompletePanel(scene);
}

}  // namespace zorbel
