/*
 * Bounces the Zorbel off crystals and the gate, which reflect without being used up as a drawn
 * mirror is. A hit may first cost the gate a life and add to the score, then counts towards the
 * speed, and finally sends the Zorbel off at an angle worked out from the markers around the
 * segment. The gate's lines get thinner with its life, and the gate is removed when none is left.
 */
#include <algorithm>
#include <array>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "levels/level_state.h"
#include "objects/gate.h"
#include "play/bubbles.h"
#include "play/reflection.h"
#include "play/swipe_trail.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr int kReflectionsPerCrystalBounce = 3;

struct CrystalTags {
    std::string_view segment, marker;
};
// Pairs the tag of a segment with the tag of the markers that reflexionAngleHex needs for it. A
// new kind of crystal needs a row here, or its segments end in the fallback there.
constexpr std::array<CrystalTags, 3> kCrystals{{{tags::kUpperHexagonSegment, tags::kUpperHexagonMarker},
                                                {tags::kLowerHexagonSegment, tags::kLowerHexagonMarker},
                                                {tags::kGateSegment, tags::kGateMarker}}};

}  // namespace

void SwipeTrail::collisionWithEdgeColSegmentHex(const Collision& myCol, Node& segmentOfEdgeCol) {
    debugLog("Impact with the hexagon");
    if (myCol.other->tag() != tags::kZorbel || myCollisionRB->frozen) return;

    const bool onGate = segmentOfEdgeCol.tag() == tags::kGateSegment;
    // Raised by bounceOffMirror. Without it the Zorbel still bounces and the hit counts for the
    // speed, but it scores nothing and does the gate no harm.
    if (game().canProcessTheMirrorBrakingProcedureHex) {
        if (onGate) hitGate();
        addReflections(kReflectionsPerCrystalBounce);
        explainMultipleReflections(kCrystalBounceText);
    }
    applySpeedRule();

    const Vec2 target = farTarget(myCol.point, reflexionAngleHex(myCol.point, segmentOfEdgeCol));
    relaunch(targetClearOfSurface(target, {zorbelPosition(), myCol.point, heading}, true));
    // Has to come after the angle is known: breakGate destroys the very markers and segments from
    // which the reflection is computed.
    if (onGate && level().gateLife <= 0) breakGate();
}

Vec2 SwipeTrail::reflexionAngleHex(Vec2 mirrorTouchPoint, Node& segmentOfEdgeColHex) {
    const auto crystal = std::ranges::find(kCrystals, segmentOfEdgeColHex.tag(), &CrystalTags::segment);
    if (crystal == kCrystals.end()) {
        log("THIS IS A SERIOUS ONE: IN THE PROCEDURE reflexionAngleHex I CANNOT FIGURE OUT WHAT IS THE TAG "
            "OF THE MARKERS I SHOULD BE LOOKING FOR. EXPECT ERRORS/ANOMALIES");
        // Gives the caller some target to work with when the tag is not in the table.
        return zorbelPosition();
    }

    std::vector<Vec2> markers;
    for (const Node* marker : world().findAll(crystal->marker)) {
        // The marker is stored before the test, which serves the log alone, so the list holds all
        // of them.
        const Vec2 point = markers.emplace_back(marker->transform().position());
        if (!liesOnMarker(mirrorTouchPoint, point)) continue;
        debugLog(
            "I have collision on marker, because myPoints({})={},{} ,which equals mirrorTouchPoint={},{}",
            markers.size() - 1, point.x, point.y, mirrorTouchPoint.x, mirrorTouchPoint.y);
    }
    const std::vector<Vec2>& ends = segmentOfEdgeColHex.get<EdgeCollider>().points;
    // The piece refers to its two markers by index, so the list must keep its order until the
    // angle is computed.
    const Piece piece = crystalPiece(markers, mirrorTouchPoint, {ends.front(), ends.back()});
    if (piece.exactHit) debugLog("Hexagon I have collision exactly on the marker");
    return markReflection(mirrorTouchPoint,
                          reflectionFrameAngle(markers[piece.from], markers[piece.to], false));
}

void SwipeTrail::hitGate() {
    // The life drops first, so the report includes this hit: from 5 of 5 to 4 reports 1. The last
    // hit plays no splinters here, as breakGate follows once the Zorbel is relaunched.
    changeGateColor(--level().gateLife, level().gateInitialLife);
    report(progress::kGateAndDiamond, level().gateInitialLife - level().gateLife);
    if (level().gateLife >= 1) playGateImpactPS();
}

void SwipeTrail::playGateImpactPS() {
    playBreakPoints(tags::kGateBreakPoint, squareGateTexture);
    myGate->get<gate>().instantiateNewBreakPointGate();
}

void SwipeTrail::breakGate() {
    myGate->get<Trail>().clear();
    for (const std::string_view tag :
         {tags::kGateMarker, tags::kGateSegment, tags::kGateLine, tags::kImpactMark})
        world().destroyAll(tag);
    playBreakPoints(tags::kGateBreakPoint);
}

void SwipeTrail::getInitialInnerGateLineWidths() {
    for (const Node* node : world().findAll(tags::kGateLine)) {
        const auto& line = node->get<Line>();
        myInnerGateLine.emplace_back(line.startWidth, line.endWidth);
    }
}

void SwipeTrail::changeGateColor(int currentGateLife, int gateTotalLife) {
    // The widths are measured once, before the first thinning. Since each call starts from them,
    // repeated hits do not add up, and an undo can make the lines thicker again.
    if (myInnerGateLine.empty()) getInitialInnerGateLineWidths();
    const auto livesLost = static_cast<float>(gateTotalLife - currentGateLife);
    debugLog("SwipeTrail, GateLine step={}", livesLost);
    const float finalWidth = myGate->get<gate>().getFinalInnerLineWidth();
    // With 3 of 4 lives left the wear is 0.25, so a line of width 0.4 with a final width of 0.1
    // becomes 0.325.
    const float wear = livesLost / static_cast<float>(gateTotalLife);

    const std::vector<Node*> lines = world().findAll(tags::kGateLine);
    for (std::size_t i = 0; i < std::min(lines.size(), myInnerGateLine.size()); ++i) {
        auto& line = lines[i]->get<Line>();
        line.startWidth = glm::mix(myInnerGateLine[i].x, finalWidth, wear);
        line.endWidth = glm::mix(myInnerGateLine[i].y, finalWidth, wear);
    }
}

}  // namespace zorbel
