/*
 * Supplies the gate's shape and style to the shared crystal drawing, and adds a break point on
 * each vertex. Drawing needs both the level's start signal and a position from outside, which may
 * come in either order.
 */
#include "objects/gate.h"

#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {

CrystalShape gateShape(Vec2 gatePos, float playAreaWidth, float zorbelRadius) {
    const float unit = 0.13f * playAreaWidth;
    // Measures leftwards in units and upwards in the Zorbel's radii. With a play area 10 wide a
    // unit is 1.3, so the tip at 2.5 units lies 3.25 left of the gate's position.
    const auto at = [&](float unitsLeft, float radiiUp) {
        return Vec2{gatePos.x - unitsLeft * unit, gatePos.y + radiiUp * zorbelRadius};
    };
    return {.h = {at(0, -1.3f), at(1, -1.6f), at(2.5f, 0), at(1, 1.6f), at(0, 1.3f)},
            .root = at(0, 0.3f),
            .heart = at(1.3f, 0.5f)};
}

void gate::setGatePos(Vec3 position) {
    GatePos = position;
    iSetTheGatePos = true;
}

Color gate::getInitialGateColor() const {
    return node().get<Trail>().gradient.at(0);
}

void gate::instantiateNewBreakPointGate() {
    // Relies on the shape that was stored when the drawing started, so the gate must have begun to
    // draw itself before this is called.
    for (const Vec2& vertex : shape.h) onVertex(vertex);
}

void gate::onFrame() {
    if (!isDue() || !iSetTheGatePos) return;
    const float width = std::abs(game().p3.x) + std::abs(game().p2.x);
    startDrawing(gateShape(getGatePos(), width, Zorbel->get<CircleCollider>().worldRadius()),
                 {.markerTag = tags::kGateMarker,
                  .segmentTag = tags::kGateSegment,
                  .lineName = "crystalGateLine",
                  .lineTag = tags::kGateLine,
                  .lineColor = getInitialGateColor(),
                  .lineWidths = {{{1, 0.33f}, {1, 0.33f}, {0.39f, 0.33f}, {0.54f, 0.04f}}},
                  .delay = 0.05f});
}

void gate::onVertex(Vec2 vertex) {
    world().spawnAt(breakPointTemplate, vertex);
}

bool gate::isSolid() const {
    // The launch makes the segments solid, but slow frames can hold one up until after it.
    return level().canPlayInterruptPS;
}

}  // namespace zorbel
