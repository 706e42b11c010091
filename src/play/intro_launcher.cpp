/*
 * Gets the introduction's Zorbel moving and builds the edges of its play area. In the second
 * introduction IntroPrelude runs a handshake through the game state: it shrinks the Zorbel, lets
 * the texts start, waits for their end and then reports the launch once. Elsewhere the launch
 * happens right in onStart. The edge helpers first work out the corners from the camera and then
 * share them through the game state, so colliders and lines agree.
 */
#include "play/intro_launcher.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "platform/screen.h"
#include "play/startup_growth.h"
#include "play/zorbel_motion.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// What the x and y scale, and the z scale, lose in 16 ms, and where each stops.
constexpr float increment = 0.0006f, kPlayScale = 0.07f;
constexpr float zincrement = 0.00015f, kLeastDepth = 0.05f;

constexpr float kStartSpeed = 13;
constexpr float thickFrameWidth = 0.18f;
/// The lowest stretch of the frame's left side is not drawn.
constexpr float kFrameGap = 0.5f;

void DrawLine(World& world, Vec2 start, Vec2 end, Color myColor, float wid) {
    const auto build = [&](Node& node) {
        node.name = "frameLine";
        auto& line = node.add<Line>();
        line.layer = layers::kPlayFrame;
        line.order = -10;
        line.mapping = Ribbon::Mapping::Stretched;
        line.gradient = myColor;
        line.setWidth(wid);
        line.points = {start, end};
    };
    world.spawnAt(build, start);
}

}  // namespace

// Has to run before the first advance. A leftover iFinishedWithTheText would make advance report
// the launch as soon as the shrinking ends, without waiting for the texts.
void IntroPrelude::begin() {
    game().secondSceneTextCanStart = game().iFinishedWithTheText = false;
}

bool IntroPrelude::advance(Transform& zorbel, float frames) {
    if (!iFinishedScaling) {
        game().canDraw = false;
        Vec3& scale = zorbel.localScale;
        // From a scale of 0.1, x needs 0.03 / 0.0006 = 50 frames of 16 ms to reach kPlayScale,
        // about 0.8 s. Depth stops on its own limit, and x alone decides when the scaling is
        // finished.
        scale -= Vec3{increment, increment, scale.z > kLeastDepth ? zincrement : 0} * frames;
        game().secondSceneTextCanStart = iFinishedScaling = scale.x <= kPlayScale;
    }
    // The exchange stands last because it uses up the single launch; the conditions before it keep
    // it from being evaluated too early.
    return iFinishedScaling && game().iFinishedWithTheText && !std::exchange(iAlreadyGaveItADirection, true);
}

void encloseCameraView(Node& screenEdge, Node& particleCatcher) {
    singleton& state = game();
    // Fills in p1 to p4, so it must precede their use. The first corner is repeated below because
    // four sides need five points.
    state.calculateScreenEdges(Camera::main(screenEdge.world()));
    for (Node* node : {&screenEdge, &particleCatcher})
        node->get<EdgeCollider>().points = {state.p1, state.p2, state.p3, state.p4, state.p1};
}

void drawPlainFrame(World& world) {
    // A line along the side from `a` to `b`, which run counter-clockwise.
    const auto along = [&](Vec2 a, Vec2 b, float outside, float overshoot, Color color, float width) {
        const Vec2 way = normalized(b - a);
        // The negated perpendicular points out of the play area only for sides that run
        // counter-clockwise; swapping `a` and `b` would move the bands inside.
        const Vec2 shift = -perpendicular(way) * outside;
        DrawLine(world, a + shift - way * overshoot, b + shift + way * overshoot, color, width);
    };
    const auto side = [&](Vec2 a, Vec2 b, float outerBandWidth = 0) {
        along(a, b, 0, 0.025f, kWhite, 0.05f);
        along(a, b, 0.35f, 0.475f, kBlack, 0.75f);
        // The band above ends 0.35 + 0.375 = 0.725 outside the edge. One of width 0.75 centred at
        // 1.1 starts at 1.1 - 0.375 = 0.725, so they meet; the 0.95 one starts at 0.625 and
        // overlaps.
        if (outerBandWidth > 0) along(a, b, 1.1f, 0.475f, kBlack, outerBandWidth);
    };
    const singleton& state = game();
    side(state.p1, state.p2, 0.95f);
    side(state.p2, state.p3);
    side(state.p3, state.p4, 0.75f);
    side(state.p4, state.p1);
}

bool ball_start2IntroLvl::inSecondIntro() const {
    return world().sceneName() == scenes::kSecondIntro;
}

void ball_start2IntroLvl::onStart() {
    game().speed = kStartSpeed;
    if (inSecondIntro()) {
        IntroPrelude::begin();
        drawScreenEdges();
    } else {
        // Taken from the Zorbel's own node, since launch follows at once and dereferences it. The
        // second introduction relies on the scene's setting instead.
        rb = node().get<Body>();
        launch({27, 27});
    }
    log("The number of currently open scenes: 1");
    platform().screen->fullScreen = true;
}

void ball_start2IntroLvl::onFrame() {
    if ((pausePanel && pausePanel->active()) || !inSecondIntro()) return;
    if (prelude_.advance(transform(), referenceFrames())) launch({11, 27});
    // Comes after advance, so the halo follows the scale of this very frame.
    secondParticleSystemObject->transform().localScale = scaleFor2ndPs * transform().localScale;
}

void ball_start2IntroLvl::drawScreenEdges() {
    encloseCameraView(*myScreenEdgeGameObject, *myParticleCatcherGameObject);
    const singleton& state = game();
    auto& myLR = myScreenEdgeGameObject->get<Line>();
    myLR.setWidth(thickFrameWidth);
    // The line starts kFrameGap above p1 and goes round the other way to end in p1, which leaves
    // just that lowest stretch open.
    myLR.points = {{state.p1.x, state.p1.y + kFrameGap}, state.p4, state.p3, state.p2, state.p1};
}

void ball_start2IntroLvl::launch(Vec2 direction) {
    if (pSystem) {
        pSystem->stop();
        for (const Ref<ParticleSystem>& companion : pSystem->companions) companion->stop();
    }
    game().canDraw = true;
    launchZorbel(*rb, direction, game().speed);
    scorePanel->setActive(true);
}

}  // namespace zorbel
