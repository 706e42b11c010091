#include "engine/scene/world.h"
#include "scenes/scenes.h"
#include "scenes/space.h"
#include "scenes/tuning.h"
#include "scenes/zorbel_look.h"

namespace zorbel {

void buildSecondIntroScene(World& world) {
    addCamera(world);
    addDeepSpace(world);
    addZorbelLook(world.addNode("Zorbel"), tuning::kZorbelPortraitScale);
    addZorbelHalo(world.addNode("halo"));
}

}  // namespace zorbel
