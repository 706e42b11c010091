/*
 * Reads the level's settings and switches the scene's objects to match, in stages. Creation clears
 * the symbol's texts and hides unwanted overlays; the start lays out the bottom panel and shows
 * the objects, with the comfort zone's and the black hole's colliders held off. The launch call
 * then enables those colliders and starts the timers, spawners and pull. The exploding planet runs
 * apart from this: a level flag, polled each frame, sets it off. Effects that take time, such as
 * the shake and the growing pull, run as routines.
 */
#include "objects/object_manager.h"

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/point_effector.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "levels/level_state.h"
#include "objects/black_hole.h"
#include "objects/diamond_spawner.h"
#include "objects/stop_watch.h"
#include "platform/screen.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kDimmedAlpha = 0.6f;

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeMagnitude = 0.5f;

constexpr float kSecondsBeforePull = 1.2f;
// A step of 0.5 every 0.2 seconds makes the pull grow by 2.5 a second.
constexpr float kPullStep = 0.5f;
constexpr float kSecondsPerPullStep = 0.2f;

// Only ever switches off: a wanted overlay keeps the state that the scene gave it.
void hideUnless(bool wanted, const Ref<Node>& overlay) {
    if (!wanted) overlay->setActive(false);
}

/// Empty on a level with nothing to count.
std::string_view symbolPicture(bool time, bool mirrors, bool vertices) {
    // Vertices take precedence over mirrors, so a level that counts both shows the vertex picture.
    if (vertices) return time ? "stopwatch_and_vertex" : "vertex_alone";
    if (mirrors) return time ? "stopwatch_and_mirror" : "mirror_alone";
    return time ? "stopwatch" : "";
}

}  // namespace

void LvlObjectManager::onCreate() {
    objManager = this;
    for (Text* text : bottomPanelSymbol->findAllBelow<Text>()) text->text.clear();

    hideUnless(game().theLevel == kFirstLevel, firstLevelInstructions);
    hideUnless(level().enableConsumeVerticesTutorial, consumeVerticesInstructions);
    hideUnless(level().enableMirrorBetweenRipplesTutorial, mirrorBetweenRipplesInstructions);
}

void LvlObjectManager::sizeTheBottomPanel() {
    const Vec2 screen = platform().screen->size;
    // A 1080 by 2400 screen is tall; a 1080 by 1920 one is not, and gets the smaller symbol and
    // resized buttons.
    const bool tall = screen.y >= 2 * screen.x;
    const float panelHeight = bottomPanel->get<UiRect>().height();
    bottomPanelSymbol->get<UiRect>().setSize(Vec2{(tall ? 0.99f : 0.75f) * panelHeight});
    if (tall) return;

    const float buttonHeight = 0.53f * panelHeight;
    // A panel 200 high gives buttons 106 high and about 303 wide.
    for (const Ref<Node>& button : {mySlowButton, myGarbageButton})
        button->get<UiRect>().setSize({2.857f * buttonHeight, buttonHeight});
}

void LvlObjectManager::onStart() {
    const LvlVarHolder& lvl = level();
    sizeTheBottomPanel();  // the screen layout, which starts first, has just given it its height
    setUpTheSymbol();
    DiamondSpawner->setActive(lvl.levelHasDiamondSpawner);
    RandomFastMirror->setActive(lvl.randomFastMirror);
    rippleManager->setActive(lvl.levelHasRipple);
    hexagonUp->setActive(lvl.lvlHasHexagon && lvl.hexagonUp);
    hexagonDown->setActive(lvl.lvlHasHexagon && lvl.hexagonDown);
    gate->setActive(lvl.levelHasGate);

    comfort->setActive(lvl.levelHasComfortZone);
    // The zone may be seen before the launch, but cannot be entered until the launch enables its
    // circle.
    comfort->get<CircleCollider>().setEnabled(false);

    explodingPlanet->setActive(false);
    blackHole->setActive(false);
    // The planet's script may show the hole before the pull routine has armed it; until then
    // neither the core nor the pull acts.
    blackHole->get<zorbel::blackHole>().setArmed(false);
}

void LvlObjectManager::setUpTheSymbol() {
    const LvlVarHolder& lvl = level();
    const bool time = lvl.lvlHasStopWatchObject;
    const bool mirrors = lvl.levelHasMirrorCount || lvl.levelHasToConsumeMirrors;
    const bool vertices = lvl.levelHasVertexCount || lvl.levelHasToConsumeVertex;

    stopWatch->setActive(time);
    mirrorCounter->setActive(mirrors);
    vertexCounter->setActive(vertices);
    // The big dial appears only when the time is all there is to show; a count beside it rules it
    // out.
    bigStopWatchDial->setActive(time && !mirrors && !vertices);
    bottomPanelSymbol->setActive(time || mirrors || vertices);
    bottomPanelSymbol->get<Image>().picture = symbolPicture(time, mirrors, vertices);
}

void LvlObjectManager::setSymbolDimmed(bool dimmed) {
    if (!bottomPanelSymbol->active()) return;
    Color& color = bottomPanelSymbol->get<Image>().color;
    color.a = dimmed ? kDimmedAlpha : 1;
    // The dial takes over only the alpha and keeps its own colour, whereas the texts below take
    // the image's whole colour.
    if (bigStopWatchDial->active()) bigStopWatchDial->getBelow<Image>().color.a = color.a;
    for (Text* text : bottomPanelSymbol->findAllBelow<Text>()) {
        text->node().get<Animator>().setEnabled(!dimmed);
        text->color = color;
    }
}

void LvlObjectManager::onFrame() {
    if (!level().startExplodingPlanet || iStartedExplodePlanet) return;
    // The level's flag may stay set, so this one keeps the explosion from starting again on the
    // next frame.
    iStartedExplodePlanet = true;
    explodePlanet();
}

void LvlObjectManager::explodePlanet() {
    if (!level().levelHasBlackHole) return;
    explodingPlanet->setActive(true);
    soundManager::sound->playPlanetExplosionSFX();
    startRoutine(shakeTheCamera());
}

Routine LvlObjectManager::shakeTheCamera() {
    Vec3& position = Camera::main(world()).transform().localPosition;
    // A copy, because `position` is a reference through which the shake writes to the camera
    // itself.
    const Vec3 atRest = position;
    co_await seconds(zorbel::explodingPlanet::kSecondsToBurst);
    for (float elapsed = 0; elapsed < kShakeSeconds; elapsed += frameTime()) {
        // A pause that falls into the shake must not leave the picture trembling.
        if (frameTime() > 0) {
            // Each frame writes a fresh value between -0.5 and 0.5 instead of adding to the last,
            // so the shake cannot drift. The depth stays as it was.
            position.x = random().range(-1, 1) * kShakeMagnitude;
            position.y = random().range(-1, 1) * kShakeMagnitude;
        }
        co_await nextFrame();
    }
    position = atRest;
}

void LvlObjectManager::startWhatNeedsToBeStarted() {
    LvlVarHolder& lvl = level();
    if (lvl.lvlHasStopWatchObject)
        stopWatch->get<zorbel::stopWatch>().startTheCountdown(zorbel::stopWatch::levelStartTime());

    if (lvl.levelHasDiamondSpawner) {
        auto& spawner = DiamondSpawner->get<diamondSpawner>();
        spawner.startSpawning();
        // A belt level gets the cluster as well as its belts.
        if (lvl.levelHasDiamondBelt || lvl.levelNeedsToCollectAllSpawnedDiamonds)
            spawner.spawnInitialDiamonds();
        if (lvl.levelHasDiamondBelt) spawner.spawnTheDiamondBelt();
    }
    if (lvl.levelHasComfortZone) {
        comfort->get<ParticleSystem>().play();
        comfort->get<CircleCollider>().setEnabled(true);
    }
    if (lvl.levelHasBlackHole) startRoutine(enableBlackHolePull());

    // The gate reads this flag for each segment it makes, so segments added from here on are solid
    // at once.
    lvl.canPlayInterruptPS = true;
    // The particles are held in only where the borders are visible, and never on a level with a
    // black hole.
    particle_catcher->get<EdgeCollider>().setEnabled(lvl.bordersVisible && !lvl.levelHasBlackHole);
}

Routine LvlObjectManager::enableBlackHolePull() {
    co_await seconds(kSecondsBeforePull);
    float& force = blackHole->get<PointEffector>().forceMagnitude;
    // Cleared before the hole is armed, or the trigger would come on with whatever force the
    // effector already had.
    force = 0;
    blackHole->get<zorbel::blackHole>().setArmed(true);

    // The last step may overshoot the level's gravity; the levels are balanced for that.
    while (force > zorbel::blackHole::levelGravity()) {
        // The force is negative inwards. For a level gravity of -1.2 it goes to -0.5, -1 and -1.5
        // and stops there, after three steps. On a level without pull the gravity is 0, so the
        // loop never runs.
        force -= kPullStep;
        co_await seconds(kSecondsPerPullStep);
    }
    debugLog("I'm done giving full force to the black hole");
}

void LvlObjectManager::doTheBackgdoundsEnabling() {
    // A number without a case shows no backdrop. Only the asteroid belt is delayed; the others
    // appear at once.
    switch (level().background) {
        case 1: return startRoutine(startTheAsteroidBelt());
        case 2: return randomStars->setActive(true);
        case 3: return asteroidZoomWhite->setActive(true);
        case 9: return asteroidStormOblique->setActive(true);
        case 10: return asteroidZoomColor->setActive(true);
        // clang-format off
        case 4: case 5: case 6: case 7: case 8: case 41: case 42: case 43: case 51: case 52: case 61:
            return nebula->setActive(true);
            // clang-format on
    }
}

Routine LvlObjectManager::startTheAsteroidBelt() {
    // The count must exceed the number of intro texts: with three texts, the belt appears on the
    // fourth click.
    co_await until([] { return level().clicksOnZorbel > static_cast<int>(level().introText.size()); });
    asteroidBelt->setActive(true);
}

}  // namespace zorbel
