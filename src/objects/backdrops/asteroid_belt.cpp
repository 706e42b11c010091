/*
 * Moves meteors along a tilted ellipse that widens after the level starts. The generator grows the
 * half-axes and a common size factor in a routine, while its frame counters release the meteors.
 * Each meteor reads those values through the static StarField on every frame, so those already
 * under way spread and swell with the belt. Its own angle decides where it is, how small it has
 * become and when it is destroyed.
 */
#include "objects/backdrops/asteroid_belt.h"

#include "engine/render/scatter.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr int everyNFrameEllipse1 = 25;
constexpr int everyNFrameEllipse2 = 60;

/// Of an angle in degrees.
float MCos(float value) {
    return directionOf(value).x;
}
float MSin(float value) {
    return directionOf(value).y;
}

}  // namespace

Vec2 StarFieldGenerator::onEllipse(Vec2 halfAxes, float degrees) {
    const float across = halfAxes.x * MCos(degrees), along = halfAxes.y * MSin(degrees);
    // Mirrors the ellipse and turns it by the tilt. Full-grown, angle 0 lies at about (-1.25,
    // -2.17) from the centre and angle 90 at (-8.23, 4.75).
    return {-across * MCos(tilt) + along * MSin(tilt), across * MSin(tilt) + along * MCos(tilt)};
}

void StarFieldGenerator::onCreate() {
    StarField = this;
}

void StarFieldGenerator::onStart() {
    startRoutine(zoomIn());
}

Routine StarFieldGenerator::zoomIn() {
    // Each value stops on its own. The last is b, which needs about 950 steps of 0.02 seconds, or
    // 19 seconds.
    while (a < aFinal || b < bFinal || zoomingScaleMultiplier < 1) {
        if (a < aFinal) a += 0.04f;
        if (b < bFinal) b += 0.01f;
        if (zoomingScaleMultiplier < 1) zoomingScaleMultiplier += 0.01f;
        co_await seconds(0.02f);
    }
}

void StarFieldGenerator::onFrame() {
    // The first fast meteor comes on frame 25, and both kinds come together every 300 frames.
    i = (i + 1) % everyNFrameEllipse1;
    if (i == 0) release(meteor_ellipse1Prefab, tags::kFastMeteor);
    j = (j + 1) % everyNFrameEllipse2;
    if (j == 0) release(meteor_ellipse2Prefab, tags::kSlowMeteor);
}

void StarFieldGenerator::release(const Template& meteor, std::string_view tag) {
    // The tag must be set before the meteor's onStart, which picks its speed by it.
    world().spawn(meteor, {.position = transform().position(), .parent = &node()}).setTag(tag);
}

void scrollBkgStarField1::onStart() {
    Random& chance = world().particleRandom;
    ellipseCenter = transform().position();
    node().get<Scatter>().textureOffset = {chance.unit(), chance.range(-0.1f, 0.13f)};
    initialScale = transform().localScale;
    // The ranges overlap, 0.075 to 0.145 against 0.08 to 0.12, so a "fast" meteor can be the
    // slower one. At 0.1 degrees a frame the trip takes about 1500 frames.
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
    // Shrinks evenly with the angle: at 75 of 150 degrees the meteor has half its size.
    const float scale = (belt.killItAfterSteps - angularStep) / belt.killItAfterSteps;
    transform().localScale = belt.zoomingScaleMultiplier * scale * initialScale;
}

void scrollBkgStarField1::rotateThisGO() {
    // The angle leads from the reference point to the meteor, and the half turn points it back.
    transform().setRotation(angleOf(Vec2{transform().position()} - rotationReference) - 180);
}

}  // namespace zorbel
