/*
 * Puts a whole level together in one call. The interface is built before the objects, since the
 * bottom symbol needs its bands and the diamond spawner its progress slider. The wiring comes
 * last, because it copies references that are empty until their builders have run.
 */
#include "scenes/level/level_scene.h"

#include "levels/level_state.h"
#include "scenes/level/backdrops.h"
#include "scenes/level/hud.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/panels.h"
#include "scenes/level/play.h"
#include "scenes/level/tutorials.h"
#include "scenes/scenes.h"
#include "scenes/space.h"

namespace zorbel {

void buildLevelScene(World& world) {
    addCamera(world);
    LevelScene scene{world};
    auto& levelState = scene.levelState.add<LvlVarHolder>();
    addDeepSpace(world);

    // The interface.
    buildHud(scene);
    // Has to follow buildHud, which makes the blank panels that this fills.
    buildPanels(scene);

    // The play.
    buildPlay(scene);
    buildAids(scene);
    buildTutorials(scene);

    // The objects and hazards.
    buildObjects(scene);

    // The backdrops.
    buildBackdrops(scene);

    // The wiring.
    wireHud(scene);
    wirePlay(scene);
    wireAids(scene);
    wireObjects(scene);
    wirePanels(scene);
    levelState.zeSpeedTextBox = scene.speedText;
    levelState.missionStatementTextBox = scene.missionText;
    levelState.ComfortObject = scene.comfortZone;
}

}  // namespace zorbel
