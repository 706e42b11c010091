/*
 * Keeps the nebula in the corner of the view, releases clouds from it and steps its colour through
 * the level's palette. A single frame counter drives it all: every 90th frame brings a cloud, and
 * enough clouds bring the next colour. New clouds take that colour at once, while the picture
 * reaches it through a slow cross-fade run by a routine. The phase is shared between that routine
 * and the calls that ask for a fade, so that one routine at most is running.
 */
#include "objects/backdrops/nebula.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/scatter.h"
#include "engine/render/sprite.h"
#include "levels/level_state.h"
#include "platform/screen.h"
#include "state/names.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// How far the backdrop sits to the left of the view's bottom-right corner, and above it.
constexpr Vec2 positionAdjuster{1.81f, 4.76f};
constexpr int kFramesPerCloud = 90;
constexpr int kOrderLimit = 50;
/// The cross-fade changes the opacity by this much every so many seconds.
constexpr float kFadeStep = 0.01f;
constexpr float kFadeWait = 0.1f;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kPurple = Color::hex("#C300A1");

// Every case returns at least one colour, which onStart needs for front() and
// countTowardsNextColor for its modulo. An unknown number is logged and gets the four colours of
// 8.
std::vector<Color> paletteOf(int background) {
    switch (background) {
        case 4: return {kWhite};
        case 5: return {kRed};
        case 6: return {kBlue};
        case 7: return {kPurple};
        case 41: return {kWhite, kRed};
        case 42: return {kWhite, kBlue};
        case 43: return {kWhite, kPurple};
        case 51: return {kRed, kBlue};
        case 52: return {kRed, kPurple};
        case 61: return {kBlue, kPurple};
        default:
            debugLog(
                "Can't figure out what background to display, going with the default: branch in the "
                "nebulaBackground script");
            [[fallthrough]];
        case 8: return {kWhite, kRed, kBlue, kPurple};
    }
}

}  // namespace

void nebulaBackground::onStart() {
    anchor();
    colorChangingInterval = world().particleRandom.integer(12, 20);
    debugLog("nebulaBackground: colorChangingInterval={}", colorChangingInterval);
    possibleColors = paletteOf(level().background);
    Color& tint = nebulaPicture->get<Sprite>().color;
    // Takes over the picture's own opacity, which later serves crossFade as the full value.
    tint = possibleColors.front().withAlpha(tint.a);
}

void nebulaBackground::onFrame() {
    // Repeated each frame so that the nebula stays in place when the camera moves.
    anchor();
    auto& entrance = node().get<Animator>();
    if (entrance.enabled() && entrance.inState(states::kIdle)) entrance.setEnabled(false);

    if (++rateFramesCloud22 < kFramesPerCloud) return;
    rateFramesCloud22 = 0;
    // Released before the count, so the cloud that completes an interval still has the old colour.
    releaseCloud();
    countTowardsNextColor();
}

void nebulaBackground::anchor() {
    // A corner at (5, -3) puts the backdrop at (3.19, 1.76).
    const Vec2 corner = Camera::main(world()).viewportToWorld({1, 0});
    transform().setPosition(Vec2{corner.x - positionAdjuster.x, corner.y + positionAdjuster.y});
}

void nebulaBackground::releaseCloud() {
    const Placement placement{transform().position(), nebulaPicture->transform().rotation(), &node()};
    auto& cloud = world().spawn(cloud22Prefab, placement).get<Sprite>();
    // A rising order draws each new cloud over the older ones.
    cloud.order = i++;
    // Starts invisible, because the cloud's animator fades it in.
    cloud.color = possibleColors[currentColor].withAlpha(0);
    if (i >= kOrderLimit) compactSortingOrders();
}

void nebulaBackground::compactSortingOrders() {
    const std::vector<Node*> clouds = world().findAll(tags::kNebulaCloud);
    int minSortingOrder = i;
    for (const Node* cloud : clouds) minSortingOrder = std::min(minSortingOrder, cloud->get<Sprite>().order);
    // Orders 47, 48 and 49 become 1, 2 and 3, and the next cloud gets 4. This counts on the
    // remaining orders having no gaps, as when the oldest clouds go first. With no clouds left, i
    // returns to 1.
    for (const Node* cloud : clouds) cloud->get<Sprite>().order -= minSortingOrder - 1;
    i = static_cast<int>(clouds.size()) + 1;
}

// With an interval of 12, the colour changes after 12 clouds at a vsyncCount of 1, and after 6 at
// a count of 2.
void nebulaBackground::countTowardsNextColor() {
    // At half the frame rate clouds come half as often, so each counts double.
    colorChangeCounting += platform().screen->vsyncCount;
    debugLog("nebulaBackground: colorChangeCounting={}", colorChangeCounting);
    if (colorChangeCounting < colorChangingInterval) return;

    colorChangeCounting = 0;
    // Wraps round to the first colour. A palette of one stays at 0, and the picture then fades out
    // and back in the same colour.
    currentColor = (currentColor + 1) % possibleColors.size();
    debugLog("nebulaBackground: currentColor={}", currentColor);
    fadeInOutAndChangeColorOfNebulaPicture();
}

// From Steady this starts the routine; during a fade it just sets the phase, which the running
// routine reads on its next step. The phase has to be FadingOut before crossFade starts, or its
// loop would end at once with the picture at full opacity.
void nebulaBackground::fadeInOutAndChangeColorOfNebulaPicture() {
    // A second fade would take the half-faded picture for the full one, and leave it dimmer for good.
    if (std::exchange(phase_, Phase::FadingOut) == Phase::Steady) startRoutine(crossFade());
}

Routine nebulaBackground::crossFade() {
    Color& tint = nebulaPicture->get<Sprite>().color;
    const float full = tint.a;
    while (phase_ == Phase::FadingOut || tint.a < full) {
        // The colour changes only at zero opacity, where the switch can't be seen. From an opacity
        // of 0.5, each direction takes about 50 steps of 0.1 seconds.
        if (tint.a <= 0) phase_ = Phase::FadingIn;
        tint = phase_ == Phase::FadingOut
                   ? tint.withAlpha(tint.a - kFadeStep)
                   : possibleColors[currentColor].withAlpha(std::min(tint.a + kFadeStep, full));
        co_await seconds(kFadeWait);
    }
    phase_ = Phase::Steady;
}

void starsBehindNebula::onStart() {
    Random& chance = world().particleRandom;
    node().get<Scatter>().textureOffset = {chance.unit(), chance.unit()};
}

void starsBehindNebula::onFrame() {
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate: the offset moves
    // by 1 in 80 seconds across and in 50 seconds along the other axis.
    node().get<Scatter>().textureOffset -= frameTime() / Vec2{80, 50};
}

}  // namespace zorbel
