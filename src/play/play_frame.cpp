/*
 * Lays out the border once as a chain of points that starts and ends at the gate, and gives that
 * chain to the edge collider. When the drawing is asked for, onFrame grows a line along the same
 * points, side after side, and then widens it. Each stage sets the flag that opens the next, and
 * the last may spawn a diamond at the gate.
 */
#include "play/play_frame.h"

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "levels/level_state.h"
#include "objects/diamond_spawner.h"
#include "objects/gate.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float thinFrameWidth = 0.07f;
constexpr float thickFrameWidth = 0.23f;
constexpr float kGrowthPerFrame = 0.007f;
constexpr float lineDrawSpeed = 2;
/// The share of a side that is drawn in one reference frame.
constexpr float kDrawRate = 0.1f / lineDrawSpeed;
/// Half the gate's opening, in Zorbel radii.
constexpr float kHalfOpening = 1.2f;

}  // namespace

void drawPlayFrame::onStart() {
    lineRenderer = node().get<Line>();
    lineRenderer->setWidth(thinFrameWidth);
    screenEdgesDrawPS->stop();
}

void drawPlayFrame::StartDrawingTheFrame() {
    startDrawingIt = true;
    soundManager::sound->drawFramePlay();
}

void drawPlayFrame::onFrame() {
    // The points must exist before processLine reads them, so this precedes the drawing stages.
    if (!std::exchange(iGeneratedGatePosition, true)) layOut();
    if (startDrawingIt && !iDrewIt) processLine();
    if (iDrewIt && !iAdjustedThickness) thicken();
}

void drawPlayFrame::layOut() {
    const Vec3 top = game().p3, bottom = game().p4;
    // This is the height as long as the top lies above zero and the bottom below. With 5 and -5 it
    // is 10, and the gate falls between -2 and 3.
    const float playAreaVerticalLength = std::abs(top.y) + std::abs(bottom.y);
    const float lowestGatePosition = bottom.y + 0.3f * playAreaVerticalLength;
    const float highestGatePosition = top.y - 0.2f * playAreaVerticalLength;
    gatePos = {top.x, random().range(lowestGatePosition, highestGatePosition), top.z};
    gate->get<zorbel::gate>().setGatePos(gatePos);

    const bool open = gate->active();
    const float middle = open ? gatePos.y : 0.5f * std::abs(std::abs(bottom.y) - std::abs(top.y));
    // A radius of 0.5 gives 0.6 on either side of the gate's centre. Without a gate it is 0, so
    // both ends of the chain meet and the border is closed.
    const float half = open ? kHalfOpening * Zorbel->get<CircleCollider>().worldRadius() : 0;
    const Vec2 pointA{top.x, middle - half}, pointF{top.x, middle + half};
    myScreenEdgeColVertices = {pointA, bottom, game().p1, game().p2, top, pointF};
    node().get<EdgeCollider>().points = myScreenEdgeColVertices;
    lineRenderer->mapping = open ? Line::Mapping::Capped : Line::Mapping::Uncapped;
}

void drawPlayFrame::processLine() {
    const std::vector<Vec2>& points = myScreenEdgeColVertices;
    // Invisible borders are still drawn, in a clear colour, so the later stages are reached all
    // the same.
    lineRenderer->gradient = level().bordersVisible ? kWhite : kClear;
    if (counter >= 1) {
        counter = 0;
        // The index names the end of the current side; six points make five sides, and reaching 6
        // means that the line is whole.
        if (++pointToTouch == points.size()) {
            iDrewIt = true;
            screenEdgesDrawPS->stop();
            return;
        }
    }
    // A rate of 0.05 takes about 20 reference frames for a side, however long it is. The last step
    // may pass 1, so the mix below is capped.
    counter += kDrawRate * referenceFrames();
    const Vec2 tip = glm::mix(points[pointToTouch - 1], points[pointToTouch], std::min(counter, 1.0f));
    lineRenderer->points.assign(points.begin(), points.begin() + pointToTouch);
    lineRenderer->points.push_back(tip);
    screenEdgesDrawPS->transform().setPosition(tip);
    screenEdgesDrawPS->play();
}

void drawPlayFrame::thicken() {
    // From 0.07, 23 steps of 0.007 reach the full width.
    if (lineRenderer->startWidth < thickFrameWidth) {
        lineRenderer->setWidth(lineRenderer->startWidth + kGrowthPerFrame);
        return;
    }
    // Stays set, so thicken neither spawns a second diamond nor undoes a later makeFrameThin.
    iAdjustedThickness = true;
    if (diamondSpawner->active() && level().levelHasGate)
        diamondSpawner->get<zorbel::diamondSpawner>().spawn1DiamondAtExactPosition(gatePos);
}

void drawPlayFrame::makeFrameThin() {
    if (level().bordersVisible) lineRenderer->setWidth(thinFrameWidth);
}

void drawPlayFrame::makeFrameThick() {
    if (level().bordersVisible && lineRenderer->startWidth < thickFrameWidth)
        lineRenderer->setWidth(thickFrameWidth);
}

}  // namespace zorbel
