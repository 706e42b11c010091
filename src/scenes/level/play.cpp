/*
 * Builds what moves during play, the Zorbel, the pen, the frame and the FAST sign, and then ties
 * it to the rest of the level. The work comes in two passes. buildPlay puts components on nodes
 * that the scene holds, and wirePlay fetches them again with get and hands them references from
 * all over LevelScene. wirePlay therefore needs buildPlay, and also buildPanels, whose retry
 * buttons addUndoOffer binds. The animations built here are small state machines, in which a state
 * leaves by its time running out or by a named trigger.
 */
#include "scenes/level/play.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/scene/analytics_tracker.h"
#include "engine/ui/slider.h"
#include "play/counters.h"
#include "play/fast_indicator.h"
#include "play/impact_feedback.h"
#include "play/launch_controller.h"
#include "play/mask_manager.h"
#include "play/play_frame.h"
#include "play/screen_edges.h"
#include "play/swipe_trail.h"
#include "play/undo_offer.h"
#include "play/zorbel_motion.h"
#include "scenes/level/level_scene.h"
#include "scenes/play_look.h"
#include "scenes/tuning.h"
#include "scenes/widgets.h"
#include "scenes/zorbel_look.h"
#include "state/names.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

/// The pulse swells the Zorbel's light and not its node, whose scale is also that of its collider.
void addTapPulse(Node& zorbel, Animator& animator) {
    constexpr float kSeconds = 0.42f;
    Node& wave = zorbel.addChild("tapWave");
    // The ring is ten radii wide at full scale and starts at 0.2 of that, which is twice
    // kZorbelRadius.
    wave.add<Sprite>(theme::kRing, Vec2{tuning::kZorbelRadius * 10}, activeSkinColors().sprite, Blend::Add)
        .layer = layers::kZorbel;
    // The pulse also ends at opacity 0, so the ring stays unseen between taps.
    wave.opacity = 0;

    auto& corona = zorbel.get<Sprite>();
    // The resting size is copied now, and each step multiplies that copy. Reading corona.size
    // inside would compound the factor from frame to frame. The corona itself is held by
    // reference, so the Sprite must last as long as the animator on the same node.
    const auto swellCorona = [&corona, size = corona.size](float factor) { corona.size = size * factor; };
    // It comes back to 1 at the end, so Idle has nothing to put right.
    const Curve swell{{0, 1}, {0.11f, 1.55f, Ease::Out}, {kSeconds, 1, Ease::InOut}};
    // The second track picks the Zorbel's child 3 by position, so the order in which addZorbelLook
    // adds its children matters here, as it does for child 2 in wirePen.
    animator.addState(kTapPulse, kSeconds)
        .track(swellCorona, swell)
        .track(scaleOf(zorbel.child(3)), swell)
        .track(scaleOf(wave), {{0, 0.2f}, {kSeconds, 1, Ease::Out}})
        .track(opacityOf(wave), {{0, 0.8f}, {kSeconds, 0}})
        .then(states::kIdle);
}

void buildZorbel(Node& zorbel) {
    constexpr float kScale = tuning::kZorbelPlayScale;
    // The look comes before the animator because addTapPulse asks the Zorbel for its Sprite and
    // for one of its children.
    addZorbelLook(zorbel, kScale);
    addZorbelBody(zorbel);
    zorbel.add<AnalyticsTracker>("level_start");
    zorbel.add<ball_start>();

    auto& animator = zorbel.add<Animator>();
    // Idle is the only state that listens for these two triggers. The tap pulse has no way out but
    // back to Idle, so Swallowed cannot follow it directly.
    animator.addState(states::kIdle).when(kPlayBlackHoleAnim, "Swallowed").when(kScaleIt, kTapPulse);
    addTapPulse(zorbel, animator);
    // Here the node itself is scaled, and the collider with it. It ends at a hundredth of the play
    // scale and not at zero.
    animator.addState("Swallowed", 0.9f)
        .track(scaleOf(zorbel),
               {{0, kScale}, {0.12f, kScale * 1.4f, Ease::Out}, {0.9f, kScale / 100, Ease::InOut}})
        .then(kBlackHoleAteIt);
    // A last stop: it has no tracks and no way out, so the Zorbel stays shrunken.
    animator.addState(kBlackHoleAteIt);
}

/// It lights up the piece of the mirror that was hit, and glints at its own end of it.
void buildReflectionFeedback(Node& node) {
    // buildPen hands this function to SwipeTrail, which gets a node ready for impactFeedback from
    // it. The Fade keeps full opacity for 0.3 seconds and reaches 0 at 1.
    auto& line = node.add<Line>();
    line.picture = theme::kPointOfLight;
    line.blend = Blend::Add;
    line.layer = layers::kTrail;
    line.gradient = theme::kGold;
    line.core = 0.3f;
    node.add<Sprite>(theme::kGlint, Vec2{0.45f}, theme::kGold, Blend::Add).layer = layers::kTrail;
    node.add<impactFeedback>();
    node.add<Animator>().addState("Fade", 1).track(opacityOf(node), {{0.3f, 1}, {1, 0}});
}

/// The arrow turns about the Zorbel. The count has a place of its own, which is on the screen wherever that
/// is.
void buildUndoCountdown(Node& layer, SwipeTrail& mirrors) {
    Image& arrow = addImage(layer, "redoLast5Arrow", "undo_arrow");
    // With its pivot at the left, the arrow's tail is the point it turns about, and its 250 units
    // reach outwards from there.
    rectOf(arrow).place(align::kCenter, {}, {250, 75}).pivot = align::kLeft;
    Text& count =
        addText(layer, "countDownText", "", {.size = 110, .font = Font::Bold}, theme::kInk.withAlpha(0.9f));
    rectOf(count).place({0.5f, 0.74f}, {}, {400, 140});
    count.outlined = true;
    count.outlineColor = theme::kSpace;
    mirrors.redoLast5Arrow = arrow.node();
    mirrors.countDownText = count;
}

void buildPen(LevelScene& scene) {
    auto& mirrors = scene.pen.add<SwipeTrail>();
    equipPen(mirrors);
    mirrors.myFeedbackReflection = buildReflectionFeedback;
    mirrors.squareGateTexture = "shard_crystal";
    // Comes after SwipeTrail has been added, since the countdown stores its arrow and its text in
    // that component.
    buildUndoCountdown(*scene.hintLayer, mirrors);
}

void buildFrame(Node& edges) {
    addFrameLine(edges);
    auto& sparks = edges.addChild("tip").add<ParticleSystem>();
    sparks.picture = theme::kGlint;
    sparks.layer = layers::kPlayFrame;
    // drawPlayFrame gets this system and decides when it runs.
    sparks.playOnEnable = false;
    // Sparks are counted by the distance the tip travels and not by time, so a tip that moves 2
    // units leaves about 28, however fast it goes.
    sparks.ratePerUnit = 14;
    sparks.lifetime = {0.2f, 0.6f};
    sparks.speed = {0.1f, 0.8f};
    sparks.size = {0.12f, 0.36f};
    sparks.startColor = {theme::kViolet, kWhite};
    sparks.sizeOverLife = {{0, 1}, {1, 0}};

    edges.add<drawPlayFrame>().screenEdgesDrawPS = sparks;
    edges.add<screenEdges>();
}

/// It rushes in behind the play, throbs, and rushes on.
void buildFastSign(Node& node) {
    auto& sign = node.add<Sprite>("fast_sign", Vec2{3.3f, 1.1f}, Color::hex("#2BFF7A"), Blend::Add);
    // One layer above the hazards, so the sign is not hidden behind them.
    sign.layer = layers::kHazard + 1;
    node.transform().localPosition.y = 1.6f;
    // Changes only the alpha of the sprite's colour and leaves the green as it is.
    const auto glow = [&sign](float alpha) { sign.color.a = alpha; };

    auto& animator = node.add<Animator>();
    // Only Throb listens for kFadeOut, and it loops until that comes. Enter has to play out first.
    // Leave starts at 0.8, in the middle of the throb's range from 0.6 to 1, so the jump in
    // brightness is at most 0.2.
    animator.addState("Enter", 0.22f)
        .track(glow, {{0, 0}, {0.22f, 1}})
        .track(xOf(node), {{0, -1.2f}, {0.22f, 0, Ease::Out}})
        .then("Throb");
    animator.addState("Throb", 0.6f)
        .track(glow, {{0, 1}, {0.3f, 0.6f, Ease::InOut}, {0.6f, 1, Ease::InOut}})
        .loop()
        .when(kFadeOut, "Leave");
    animator.addState("Leave", 0.18f)
        .track(glow, {{0, 0.8f}, {0.18f, 0}})
        .track(xOf(node), {{0, 0}, {0.18f, 1.2f, Ease::In}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    node.add<randomFastMirror>();
    // Off until something activates it. wireFrame can still reach its randomFastMirror by
    // reference.
    node.setActive(false);
}

void animateSpeedSymbol(Node& symbol) {
    symbol.add<speedSymbol>();
    // The last keys are at 0.8 of 1.2 seconds, so the symbol rests for 0.4 seconds before it revs
    // again.
    symbol.add<Animator>()
        .addState("Rev", 1.2f)
        .track(scaleOf(symbol), {{0, 1}, {0.25f, 1.3f, Ease::Out}, {0.8f, 1, Ease::InOut}})
        .track(rotationOf(symbol), {{0, 0}, {0.25f, -12, Ease::Out}, {0.8f, 0, Ease::Back}})
        .loop();
}

// Relies on the order of an overlay's children: the mirror with its Animator first, the hand
// second. The three tutorial overlays passed in by wireLauncher must keep to it.
void wireDrawing(const Node& overlay, Ref<Animator>& mirror, Ref<Node>& hand) {
    mirror = overlay.child(0).get<Animator>();
    hand = overlay.child(1);
}

void wireLauncher(LevelScene& scene) {
    // Added by buildZorbel. From here on the launcher receives only references and builds nothing.
    auto& launcher = scene.zorbel.get<ball_start>();
    launcher.pausePanel = scene.pausePanel;
    launcher.scorePanel = scene.scorePanel;
    launcher.missionStatementTextBox = scene.missionText;
    launcher.screenLayoutManager = scene.screenLayout;
    launcher.screenEdges = scene.screenEdges;
    launcher.myParticleCatcherGameObject = scene.particleCatcher;
    launcher.mySlowButton = scene.slowButton;
    launcher.myGarbageButton = scene.garbageButton;
    launcher.myLvlObjectManager = scene.objectManager;
    launcher.speedSymbol = scene.speedSymbol;

    LaunchTutorials& tutorials = launcher.tutorials;
    wireDrawing(*scene.firstLevelInstructions, tutorials.tutorialMirrorAnim, tutorials.movingTutorialHand);
    wireDrawing(*scene.consumeVerticesInstructions, tutorials.consumeVerticesTutorialAnim,
                tutorials.consumeVerticesMovingHandTutorial);
    wireDrawing(*scene.mirrorBetweenRipplesInstructions, tutorials.mirrorBetweenRipplesTutorialAnim,
                tutorials.mirrorBetweenRipplesMovingHandTutorial);
    tutorials.ZorbelBasicTutorialPanel = scene.hintBubble;
    tutorials.MultipleReflectionsTutorialPanel = scene.multipleReflectionsPanel;
    tutorials.blueRippleTutorial = scene.blueRippleTutorial;
    tutorials.bottomPanelTutorial = scene.bottomPanelTutorial;
    tutorials.slowTutorial = scene.slowBubble;
    tutorials.garbageTutorial = scene.garbageBubble;
}

void wirePen(LevelScene& scene) {
    auto& mirrors = scene.pen.get<SwipeTrail>();
    mirrors.myCollisionGameObject = scene.zorbel;
    mirrors.Zorbel2PS = scene.zorbel.child(2);
    mirrors.pausePanel = scene.pausePanel;
    mirrors.retryPanel = scene.retryPanel;
    mirrors.completePanel = scene.completePanel;
    mirrors.mySpeedTextBox = scene.speedText;
    mirrors.myScoreReflexionsTextBox = scene.reflectionsText;
    mirrors.myDiamondsTextBox = scene.diamondsText;

    mirrors.ZorbelBasicTutorialPanel = scene.hintBubble;
    mirrors.MultipleReflectionsTutorialPanel = scene.multipleReflectionsPanel;
    // Both fields point to the same bubble.
    mirrors.slowTutorial = mirrors.slowTutorialSymbol = scene.slowBubble;
    mirrors.slowTutorialSprite = kRefusalSymbol;

    mirrors.myProgressSlider = scene.progressSlider->node();
    mirrors.myScreenEdges = scene.screenEdges;
    mirrors.myFAST = scene.fastIndicator;
    mirrors.mySlowButton = scene.slowButton;
    mirrors.myGarbageButton = scene.garbageButton;
    mirrors.myStopWatch = scene.stopWatch;
    mirrors.DiamondSpawner = scene.diamondSpawner;
    mirrors.myGate = scene.gate;
    mirrors.myBlackHole = scene.blackHole;
    mirrors.comfortZone = scene.comfortZone;
}

void wireFrame(LevelScene& scene) {
    auto& frame = scene.screenEdges.get<drawPlayFrame>();
    frame.gate = scene.gate;
    frame.Zorbel = scene.zorbel;
    frame.diamondSpawner = scene.diamondSpawner;
    // The sign gets the frame's node, while the two blocks around this line fill two components
    // that live on that node.
    scene.fastIndicator.get<randomFastMirror>().screenFrame = scene.screenEdges;

    auto& edges = scene.screenEdges.get<screenEdges>();
    edges.myCollisionGameObject = scene.zorbel;
    edges.myFader = scene.fader;
    edges.pausePanel = scene.pausePanel;
    edges.retryPanel = scene.retryPanel;
    edges.myProgressBar = scene.progressSlider;
    edges.myBlackHole = scene.blackHole;
    edges.myStopWatch = scene.stopWatch;
}

void addCounters(LevelScene& scene) {
    auto& mirrors = scene.mirrorCounter.add<countingMirrors>();
    mirrors.mirrorCounterTextBox = scene.mirrorCountText;
    auto& vertices = scene.vertexCounter.add<countingVertices>();
    vertices.vertexCounterTextBox = scene.vertexCountText;
    mirrors.ZorbelBasicTutorialPanel = vertices.ZorbelBasicTutorialPanel = scene.hintBubble;
    // The counters start hidden, though the retry panel already holds references to both nodes.
    scene.mirrorCounter.setActive(false);
    scene.vertexCounter.setActive(false);
}

void addUndoOffer(LevelScene& scene) {
    // Sits on the pen's node next to SwipeTrail. The three buttons come from buildRetryPanel, and
    // the last line follows the reference to one of them, so they must exist by now.
    auto& offer = scene.pen.add<redoLast5Bounces>();
    offer.retryPanel = scene.retryPanel;
    offer.completePanel = scene.completePanel;
    offer.replayLast5Btn = scene.replayLast5Btn;
    offer.mainMenuBtn = scene.retryMainMenuBtn;
    offer.retryBtn = scene.retryBtn;
    scene.replayLast5Btn->get<Button>().bind(offer, &redoLast5Bounces::showRewardVideo);
}

}  // namespace

void buildPlay(LevelScene& scene) {
    buildZorbel(scene.zorbel);
    buildPen(scene);
    buildFrame(scene.screenEdges);
    addParticleCatcher(scene.particleCatcher);
    buildFastSign(scene.fastIndicator);
    animateSpeedSymbol(*scene.speedSymbol);

    // The manager lives on the layout's node and gets the two masks as soon as it is added. It has
    // no part in the wiring pass.
    auto& masks = scene.screenLayout.add<maskManager>();
    masks.maskPanelUp = scene.maskPanelUp;
    masks.maskPanelDown = scene.maskPanelDown;
}

void wirePlay(LevelScene& scene) {
    wireLauncher(scene);
    wirePen(scene);
    wireFrame(scene);
    addCounters(scene);
    addUndoOffer(scene);
}

}  // namespace zorbel
