/*
 * Sets up the level's objects in two passes. The first puts the manager and stopwatch scripts on
 * their nodes, runs the builders and hides the objects until the manager wants them. The second
 * copies references from the scene into the scripts. It must wait until the other builders have
 * run too, because the buttons, panels and tutorials it passes on are made elsewhere and their
 * references are empty before that.
 */
#include "scenes/level/level_objects.h"

#include "engine/particles/particle_system.h"
#include "engine/render/line.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "objects/object_manager.h"
#include "objects/ripples.h"
#include "objects/stop_watch.h"
#include "scenes/level/level_scene.h"

namespace zorbel {
namespace {

// The manager needs references of its own, because the scene is a local of buildLevelScene and
// ends with it. An object added to the scene stays unknown to the manager until it is handed over
// here.
void wireManager(LevelScene& scene) {
    auto& manager = scene.objectManager.get<LvlObjectManager>();
    manager.bottomPanel = scene.bottomPanel;
    manager.bottomPanelSymbol = scene.bottomPanelSymbol;
    manager.bigStopWatchDial = scene.bigStopWatchDial;
    manager.mySlowButton = scene.slowButton;
    manager.myGarbageButton = scene.garbageButton;
    manager.stopWatch = scene.stopWatch;
    manager.mirrorCounter = scene.mirrorCounter;
    manager.vertexCounter = scene.vertexCounter;

    manager.DiamondSpawner = scene.diamondSpawner;
    manager.RandomFastMirror = scene.fastIndicator;
    manager.rippleManager = scene.ripples;
    manager.hexagonUp = scene.hexagonUp;
    manager.hexagonDown = scene.hexagonDown;
    manager.gate = scene.gate;
    manager.comfort = scene.comfortZone;
    manager.explodingPlanet = scene.planet;
    manager.blackHole = scene.blackHole;
    manager.particle_catcher = scene.particleCatcher;

    manager.firstLevelInstructions = scene.firstLevelInstructions;
    manager.consumeVerticesInstructions = scene.consumeVerticesInstructions;
    manager.mirrorBetweenRipplesInstructions = scene.mirrorBetweenRipplesInstructions;

    manager.asteroidBelt = scene.asteroidBelt;
    manager.randomStars = scene.randomStars;
    manager.asteroidStormOblique = scene.asteroidStormOblique;
    manager.asteroidZoomColor = scene.asteroidZoomColor;
    manager.asteroidZoomWhite = scene.asteroidZoomWhite;
    manager.nebula = scene.nebula;
}

void wireStopWatch(LevelScene& scene) {
    auto& watch = scene.stopWatch.get<stopWatch>();
    watch.bottomPanelText = scene.timeText;
    watch.bigStopWatchDial = scene.bigStopWatchDial;
    watch.retryPanel = scene.retryPanel;
    watch.completePanel = scene.completePanel;
    // Both of these come from the one slider: first the component, then the node that carries it.
    watch.myProgressBar = scene.progressSlider;
    watch.myProgressSlider = scene.progressSlider->node();
    watch.zorbelPSystem = scene.zorbel.get<ParticleSystem>();
}

}  // namespace

// The planet, the ripples and the hexagons are references that the builders fill, so the hiding
// has to come after them. The manager's own node stays active, since it has to show the rest.
void buildObjects(LevelScene& scene) {
    scene.objectManager.add<LvlObjectManager>();
    scene.stopWatch.add<stopWatch>();
    buildBottomSymbol(scene);
    buildCrystals(scene);
    buildBlackHole(scene);
    buildRipples(scene);
    buildComfortZone(scene);
    buildDiamonds(scene);

    // The manager shows what the level has, so that nothing else ever starts.
    for (Node* object :
         {&scene.stopWatch, &scene.diamondSpawner, &scene.gate, &scene.comfortZone, &scene.blackHole,
          scene.planet.get(), scene.ripples.get(), scene.hexagonUp.get(), scene.hexagonDown.get()})
        object->setActive(false);
}

void wireObjects(LevelScene& scene) {
    wireManager(scene);
    wireStopWatch(scene);
    auto& ripples = scene.ripples->get<rippleManager>();
    ripples.blueRippleTutorial = scene.blueRippleTutorial;
    // The frame's line must already exist by now, which is why this belongs to the wiring.
    ripples.frameLine = scene.screenEdges.find<Line>();
}

}  // namespace zorbel
