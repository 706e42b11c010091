#include "scenes/level/level_scene.h"

#include "scenes/scenes.h"
#include "scenes/space.h"

namespace zorbel {

void buildLevelScene(World& world) {
    addCamera(world);
    LevelScene scene{world};
    addDeepSpace(world);

    // The interface.

    // The play.

    // The objects and hazards.

    // The backdrops.

    // The wiring.
}

}  // namespace zorbel
