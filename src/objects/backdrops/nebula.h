#pragma once

#include <vector>

#include "engine/scene/script.h"
#include "platform/color.h"

namespace zorbel {

/// The nebula: a picture that steps through the level's palette, and the clouds that drift out of it.
/// Clouds and colour steps count frames, so they go on during a pause.
class nebulaBackground final : public Script {
public:
    /// A sprite with a cloudNebula2, whose animator fades it in and out and ends in "Idle".
    Template cloud22Prefab;
    /// Carries the sprite that takes the palette's colours.
    Ref<Node> nebulaPicture;

    /// Fades the picture out, and in again in the current colour. A fade that is running turns round.
    void fadeInOutAndChangeColorOfNebulaPicture();

private:
    enum class Phase { Steady, FadingOut, FadingIn };

    void onStart() override;
    void onFrame() override;

    void anchor();
    void releaseCloud();
    /// Renumbers the clouds' drawing orders from 1, so that they never grow without end.
    void compactSortingOrders();
    void countTowardsNextColor();
    Routine crossFade();

    /// Frames since the last cloud.
    int rateFramesCloud22 = 0;
    /// The next cloud's drawing order.
    int i = 1;
    /// The counts between colour steps, and those since the last one.
    int colorChangingInterval = 20;
    int colorChangeCounting = 0;
    std::vector<Color> possibleColors;
    std::size_t currentColor = 0;
    Phase phase_ = Phase::Steady;
};

/// Scrolls the stars of its node's scatter, slowly and from a random place.
class starsBehindNebula final : public Script {
private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zorbel
