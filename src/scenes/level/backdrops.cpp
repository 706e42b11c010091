/*
 * Prepares the six backdrops and supplies the haze and fade-in that their builders share. Each
 * node is hidden, filled by its own builder and then given its entrance.
 */
#include "scenes/level/backdrops.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "scenes/level/level_scene.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr float kEntranceSeconds = 2;

}  // namespace

void buildBackdrops(LevelScene& scene) {
    for (const auto& [node, build] : {std::pair{&scene.nebula, &buildNebula},
                                      {&scene.asteroidBelt, buildAsteroidBelt},
                                      {&scene.randomStars, buildStarField},
                                      {&scene.asteroidStormOblique, buildObliqueStorm},
                                      {&scene.asteroidZoomWhite, buildWhiteZoom},
                                      {&scene.asteroidZoomColor, buildColorZoom}}) {
        node->setActive(false);
        build(*node);
        addFadeIn(*node, kEntranceSeconds);
    }
}

Sprite& addHaze(Node& node, std::string_view picture, Vec2 size, Color tint) {
    auto& haze = node.add<Sprite>(picture, size, tint, Blend::Add);
    haze.layer = layers::kBackdrop;
    // Other parts of a backdrop share this layer, so the order is what puts the haze behind them.
    haze.order = -1;
    return haze;
}

void addFadeIn(Node& node, float seconds) {
    // Keeps the node from showing at full strength before the animator has set its first value.
    node.opacity = 0;
    auto& animator = node.add<Animator>();
    animator.addState("FadeIn", seconds)
        .track(opacityOf(node), {{0, 0}, {seconds, 1, Ease::InOut}})
        .then(states::kIdle);
    // Has no tracks, so nothing here changes the opacity once the fade has ended at 1.
    animator.addState(states::kIdle);
}

}  // namespace zorbel
