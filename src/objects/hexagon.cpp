/*
 * Turns the play area's left corners into an outline centred on x = 0, and hands it to the shared
 * crystal drawing as soon as that is due. The side picks the proportions, the base edge and the
 * tags.
 */
#include "objects/hexagon.h"

#include "state/singleton.h"

namespace zorbel {

CrystalShape hexagonShape(HexagonSide side, Vec2 bottomLeft, Vec2 topLeft) {
    const bool up = side == HexagonSide::Up;
    const float above = std::abs(topLeft.y), below = std::abs(bottomLeft.y);
    const float halfHeight = (above + below) * 0.5f;
    const float halfWidth = 0.15f * std::abs(bottomLeft.x);

    // With corners at y = -4 and 4, the upper crystal has its base at 4, shoulders at 3 and apex
    // at 2; the lower one has them at -4, -2.6 and -1.2.
    const float apex = std::abs(above - below) * 0.5f + (up ? 0.5f : -0.3f) * halfHeight;
    const float shoulder = apex + (up ? 0.25f : -0.35f) * halfHeight;
    const float base = up ? topLeft.y : bottomLeft.y;
    const float foot = (up ? 0.8f : 0.7f) * halfWidth;
    // The heart lies 95% of the way from the base to the shoulder: at 3.05 for a base of 4 and a
    // shoulder of 3.
    return {.h = {{{-foot, base}, {-halfWidth, shoulder}, {0, apex}, {halfWidth, shoulder}, {foot, base}}},
            .root = {up ? 0 : -0.1f * foot, base},
            .heart = {0.4f * halfWidth, base + 0.95f * (shoulder - base)}};
}

void hexagon::onFrame() {
    if (!isDue()) return;
    const bool up = side_ == HexagonSide::Up;
    startDrawing(hexagonShape(side_, game().p1, game().p2),
                 {.markerTag = up ? tags::kUpperHexagonMarker : tags::kLowerHexagonMarker,
                  .segmentTag = up ? tags::kUpperHexagonSegment : tags::kLowerHexagonSegment,
                  .lineName = "crystalLine",
                  .lineColor = kWhite,
                  .lineWidths = {{{1, 0.03f}, {1, 0.6f}, {1, 0.03f}, {0.25f, 0.03f}}},
                  .delay = 0.1f});
}

}  // namespace zorbel
