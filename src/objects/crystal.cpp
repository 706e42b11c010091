/*
 * Draws a crystal's outline over several frames in one routine, which the derived class starts
 * from its own frame call once the crystal is due. Each pass of the loop handles one vertex: it
 * moves the node, drops the marker, lets the derived class add its part, and joins the vertex to
 * the one before.
 */
#include "objects/crystal.h"

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "levels/level_state.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr int kLineOrder = -2;

}  // namespace

void Crystal::onStart() {
    node().get<Trail>().setEnabled(false);
}

bool Crystal::isDue() const {
    return level().startHexagon && !iDrewIt;
}

void Crystal::startDrawing(const CrystalShape& outline, const CrystalStyle& style) {
    // Set before the routine runs, so that the next frame no longer finds the crystal due and
    // starts a second drawing.
    iDrewIt = true;
    shape = outline;
    startRoutine(drawIt(style));
}

// The style is taken by value because the routine outlives the caller's temporary; a reference
// would dangle after the first wait.
Routine Crystal::drawIt(CrystalStyle style) {
    auto& sparks = node().get<ParticleSystem>();
    sparks.play();
    soundManager::sound->mirrorCreationSFXPlay();

    for (std::size_t i = 0; i < shape.h.size(); ++i) {
        transform().setPosition(shape.h[i]);
        // Enabled only after the jump to the first vertex, or the trail would begin with a stroke
        // from the node's old place.
        node().get<Trail>().setEnabled(true);
        Node& marker = addMarker(shape.h[i], style.markerTag);
        onVertex(shape.h[i]);
        if (i >= 1) addSegment(shape.h[i - 1], shape.h[i], style.segmentTag);
        // The stem comes together with the first branch.
        if (i == 1) DrawLine(0, style);
        if (i >= 1 && i <= 3) DrawLine(i, style);
        // The fifth vertex completes the outline, so the callback gets its marker before the last
        // wait.
        if (i == 4) {
            soundManager::sound->mirrorCreationSFXStop();
            onDrawn(shape, marker);
        }
        co_await seconds(style.delay);
    }
    sparks.stop();
    soundManager::sound->mirrorCreationSFXStop();
}

Node& Crystal::addMarker(Vec2 vertex, std::string_view tag) {
    Node& marker = world().spawnAt(markerTemplate, vertex);
    marker.name = "marker_Hex(Clone)";
    marker.setTag(tag);
    marker.get<ParticleSystem>().play();
    return marker;
}

void Crystal::addSegment(Vec2 from, Vec2 to, std::string_view tag) {
    Node& segment = world().spawnAt(segmentTemplate, to);
    segment.setTag(tag);
    // The bounce compares these points with the markers' positions, so they are kept in world units.
    auto& edge = segment.get<EdgeCollider>();
    edge.points = {from, to};
    // The node stands at `to`, so the offset cancels its position: with `to` at (2, 1), the point
    // (2, 1) ends up at (2, 1) and not at (4, 2).
    edge.offset = -to;
    edge.layer = collision::kCrystal;
    edge.setEnabled(isSolid());
}

void Crystal::DrawLine(std::size_t index, const CrystalStyle& style) {
    const Vec2 start = index == 0 ? shape.root : shape.heart;
    const Vec2 end = std::array{shape.heart, shape.h[1], shape.h[3], shape.h[2]}[index];

    Node& object = world().spawnAt(crystalLineMaterial, start);
    object.name = style.lineName;
    object.setTag(style.lineTag);
    auto& line = object.get<Line>();
    line.points = {start, end};
    line.gradient = style.lineColor;
    line.startWidth = style.lineWidths[index].start;
    line.endWidth = style.lineWidths[index].end;
    line.layer = layers::kCrystalLine;
    line.order = kLineOrder;
}

}  // namespace zorbel
