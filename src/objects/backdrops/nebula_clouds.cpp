#include "objects/backdrops/nebula_clouds.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Where drifting clouds are born, from the backdrop, and how far to either side of that.
constexpr Vec2 kBirthplace{0.453f, 0.725f};
constexpr Vec2 kBirthSpread{0.3f, 0.6f};
/// They head for a point this share of the picture's width from the backdrop, and pass it after so many
/// reference frames.
constexpr float kTargetReach = 0.025f;
constexpr float kFramesToTarget = 240;

constexpr float kFullScale = 20;

}  // namespace

void cloudNebula2::onStart() {
    Random& chance = world().particleRandom;
    const Node& nebulaPicture = *world().find(tags::kNebulaPicture);
    const Vec2 backdrop = node().parent()->transform().position();
    const Vec2 start = backdrop + kBirthplace + kBirthSpread * Vec2{chance.range(-1, 1), chance.range(-1, 1)};
    transform().setPosition(start);
    node().get<Sprite>().color.a = 0;

    const float heading =
        nebulaPicture.transform().rotation() - (node().tag() == tags::kReverseNebulaCloud ? 16.6f : 195.7f);
    const Vec2 targetPosition =
        backdrop + directionOf(heading) * nebulaPicture.get<Sprite>().size.x * kTargetReach;
    step = (targetPosition - start) / kFramesToTarget;
}

void cloudNebula2::onFrame() {
    transform().setPosition(Vec2{transform().position()} + step * referenceFrames());
    if (node().get<Animator>().inState(states::kIdle)) node().destroy();
}

void cloudNebula1::onStart() {
    transform().localScale = {};
    startRoutine(fadeIn(std::exchange(node().get<Sprite>().color.a, 0.0f)));
    startRoutine(growThenVanish());
}

Routine cloudNebula1::fadeIn(float initialAlpha) {
    float& alpha = node().get<Sprite>().color.a;
    while (alpha < initialAlpha) {
        alpha += 0.1f;
        co_await seconds(1);
    }
}

Routine cloudNebula1::growThenVanish() {
    while (transform().localScale.x < kFullScale) {
        transform().localScale += Vec3{0.01f, 0.01f, 0};
        co_await seconds(0.01f);
    }
    float& alpha = node().get<Sprite>().color.a;
    while (alpha > 0) {
        alpha -= 0.2f;
        co_await seconds(0.01f);
    }
    node().destroy();
}

}  // namespace zorbel
