#include "scenes/space.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "scenes/theme.h"
#include "state/names.h"

namespace zorbel {

Camera& addCamera(World& world) {
    Camera& camera = world.addNode("camera").add<Camera>();
    camera.background = theme::kSpace;
    return camera;
}

void addDeepSpace(World& world) {
    auto& haze = world.addNode("deepSpace")
                     .add<Sprite>(theme::kGlow, Vec2{12, 16}, Color::hex("#1B2A7A66"), Blend::Add);
    haze.layer = layers::kBackdrop - 1;
}

}  // namespace zorbel
