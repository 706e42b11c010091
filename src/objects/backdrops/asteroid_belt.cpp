#include "objects/backdrops/asteroid_belt.h"

#include "engine/render/scatter.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr int everyNFrameEllipse1 = 25;
constexpr int everyNFrameEllipse2 = 60;

}  // namespace

Vec2 StarFieldGenerator::onEllipse(Vec2 halfAxes, float degrees) {
    const Vec2 upright = halfAxes * directionOf(degrees), lean = directionOf(tilt);
    return {-upright.x * lean.x + upright.y * lean.y, upright.x * lean.y + upright.y * lean.x};
}

void StarFieldGenerator::onCreate() {
    StarField = this;
}

void StarFieldGenerator::onStart() {
    startRoutine(zoomIn());
}

Routine StarFieldGenerator::zoomIn() {
    while (a < aFinal || b < bFinal || zoomingScaleMultiplier < 1) {
        if (a < aFinal) a += 0.04f;
        if (b < bFinal) b += 0.01f;
        if (zoomingScaleMultiplier < 1) zoomingScaleMultiplier += 0.01f;
        co_await seconds(0.02f);
    }
}

void StarFieldGenerator::onFrame() {
    i = (i + 1) % everyNFrameEllipse1;
    if (i == 0) release(meteor_ellipse1Prefab, tags::kFastMeteor);
    j = (j + 1) % everyNFrameEllipse2;
    if (j == 0) release(meteor_ellipse2Prefab, tags::kSlowMeteor);
}

void StarFieldGenerator::release(const Template& meteor, std::string_view tag) {
    world().spawn(meteor, {.position = transform().position(), .parent = &node()}).setTag(tag);
}

void scrollBkgStarField1::onStart() {
    Random& chance = world().particleRandom;
    ellipseCenter = transform().position();
    node().get<Scatter>().textureOffset = {chance.unit(), chance.range(-0.1f, 0.13f)};
    initialScale = transform().localScale;
    speed = node().tag() == tags::kFastMeteor ? 0.11f + chance.range(-0.035f, 0.035f)
                                              : 0.1f + chance.range(-0.02f, 0.02f);
    rotationReference += Vec2{chance.range(-1, 1), chance.range(-1, 1)};
    rotateThisGO();
}

void scrollBkgStarField1::onFrame() {
    const StarFieldGenerator& belt = *StarFieldGenerator::StarField;
    transform().setPosition(ellipseCenter + belt.onEllipse({belt.a, belt.b}, angularStep));
    rotateThisGO();
    if (angularStep >= belt.killItAfterSteps) {
        // It keeps its last, vanishing size for this frame.
        node().destroy();
        return;
    }

    angularStep += speed;
    const float scale = (belt.killItAfterSteps - angularStep) / belt.killItAfterSteps;
    transform().localScale = belt.zoomingScaleMultiplier * scale * initialScale;
}

void scrollBkgStarField1::rotateThisGO() {
    transform().setRotation(angleOf(Vec2{transform().position()} - rotationReference) - 180);
}

}  // namespace zorbel
