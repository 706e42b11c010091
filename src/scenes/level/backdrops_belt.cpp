#include "engine/render/gradient.h"
#include "engine/render/scatter.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "objects/backdrops/asteroid_belt.h"
#include "scenes/level/backdrops.h"
#include "scenes/space.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Off the right edge, so that the belt sweeps up across the screen and curls back. The dust is painted to
/// match.
constexpr Vec3 kBeltCenter{4.6f, -1.5f, 0};

Scatter& addRocks(Node& node, Vec2 area) {
    auto& rocks = node.add<Scatter>();
    rocks.picture = kRocks;
    rocks.variants = kRockVariants;
    rocks.layer = layers::kBackdrop;
    rocks.size = area;
    return rocks;
}

/// Dull and dark, so that nobody takes it for something to steer around.
Scatter::Speck rockAt(Vec2 position, float size, Random& chance) {
    return {.position = position,
            .size = size,
            .color = mix(Color::hex("#7884B8"), Color::hex("#B09894"), chance.unit()),
            .variant = chance.integer(0, kRockVariants)};
}

/// A meteor is a loose flock of rocks, each smaller than the last.
Template meteor(int count, float largest) {
    return [=](Node& node) {
        constexpr Vec2 kFlockSize{1.7f, 1.2f};
        Random& chance = node.world().particleRandom;
        node.name = "meteor";
        Scatter& rocks = addRocks(node, kFlockSize);
        for (int i = 0; i < count; ++i) {
            const Vec2 place = (Vec2{chance.unit(), chance.unit()} - 0.5f) * kFlockSize;
            rocks.specks.push_back(
                rockAt(place, largest * chance.range(0.7f, 1) / (1 + 0.3f * static_cast<float>(i)), chance));
        }
        node.add<scrollBkgStarField1>();
        addFadeIn(node, 1);
    };
}

/// Far gravel, which shows the belt's course from the first moment.
void addGravel(Node& node) {
    Scatter& gravel = addRocks(node, kSkySize);
    const Rect sky = Rect::around({}, kSkySize);
    Random chance{3};
    for (int i = 0; i < 420; ++i) {
        const float angle = chance.range(0, StarFieldGenerator::killItAfterSteps);
        const float lane = 0.72f + 0.25f * (chance.unit() + chance.unit());
        const Vec2 halfAxes = lane * Vec2{StarFieldGenerator::aFinal, StarFieldGenerator::bFinal};
        const Vec2 place = Vec2{kBeltCenter} + StarFieldGenerator::onEllipse(halfAxes, angle);
        const float size = chance.range(0.04f, 0.11f) * (1 - angle / 240);
        if (sky.contains(place)) gravel.specks.push_back(rockAt(place, size, chance));
    }
}

}  // namespace

void buildAsteroidBelt(Node& belt) {
    belt.transform().localPosition = kBeltCenter;
    auto& generator = belt.add<StarFieldGenerator>();
    generator.meteor_ellipse1Prefab = meteor(7, 0.25f);
    generator.meteor_ellipse2Prefab = meteor(3, 0.4f);

    Node& dust = belt.addChild("dust");
    dust.transform().localPosition = -kBeltCenter;
    addHaze(dust, "belt_dust", kSkySize, kWhite.faded(0.42f));
    addGravel(dust);
}

}  // namespace zorbel
