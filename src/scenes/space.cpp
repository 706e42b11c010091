/*
 * Makes a scene's camera and the sky behind it. addStars fills a Scatter on the backdrops' layer
 * and returns it, so that a caller can still move it, as addDeepSpace does to set its own stars
 * one layer further back.
 */
#include "scenes/space.h"

#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/scatter.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "scenes/theme.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Anything smaller would fall between the pixels of a small window.
constexpr float kSmallestStar = 0.038f;

}  // namespace

Camera& addCamera(World& world) {
    Camera& camera = world.addNode("camera").add<Camera>();
    camera.background = theme::kSpace;
    return camera;
}

void addDeepSpace(World& world) {
    Node& sky = world.addNode("deepSpace");
    sky.add<Sprite>("deep_space", kSkySize).layer = kDeepSpaceLayer;
    addStars(sky, {.seed = 7, .count = 520, .largest = 0.075f, .brightness = 0.8f}).layer =
        kDeepSpaceLayer + 1;
}

Scatter& addStars(Node& node, const StarSpread& spread) {
    // Blue at 0, near the ink colour at 0.75 and orange at 1, so about three stars in four fall on
    // the blue side.
    const Gradient hues{{{Color::hex("#86A8FF"), 0}, {theme::kInk, 0.75f}, {Color::hex("#FFC99A"), 1}},
                        {{1, 0}}};
    auto& stars = node.add<Scatter>();
    stars.picture = theme::kGlow;
    stars.blend = Blend::Add;
    stars.layer = layers::kBackdrop;
    stars.size = kSkySize;

    // Each star takes its numbers from this one sequence. Adding, removing or reordering a draw
    // below changes the whole sky for every seed.
    Random chance{spread.seed};
    for (int i = 0; i < spread.count; ++i) {
        // The fourth power pushes most draws towards 0: a draw of 0.5 gives 0.0625, which makes a
        // star 0.040 wide when the largest is 0.075.
        const float magnitude = std::pow(chance.unit(), 4.0f);
        stars.specks.push_back(
            {.position = (Vec2{chance.unit(), chance.unit()} - 0.5f) * kSkySize,
             .size = glm::mix(kSmallestStar, spread.largest, magnitude),
             .color = hues.at(chance.unit())
                          .faded(spread.brightness * glm::mix(chance.range(0.2f, 0.6f), 1.0f, magnitude)),
             .twinkle = chance.range(0.1f, 0.7f),
             .period = chance.range(3, 9)});
    }
    return stars;
}

}  // namespace zorbel
