#pragma once

#include <array>

#include "engine/scene/script.h"
#include "platform/color.h"

namespace zorbel {

/// Where a crystal's lines run, in world units.
struct CrystalShape {
    /// The outline's vertices. Both ends stand on the play frame, and h[2] is the apex.
    std::array<Vec2, 5> h;
    /// The inner lines run from the root to the heart, and from there to h[1], h[3] and h[2].
    Vec2 root, heart;
};

/// What tells one kind of crystal from another as it is drawn.
struct CrystalStyle {
    struct Widths {
        float start, end;
    };

    std::string_view markerTag, segmentTag;
    std::string_view lineName, lineTag;
    Color lineColor;
    /// Of the four inner lines, in world units.
    std::array<Widths, 4> lineWidths;
    /// The seconds between one vertex and the next.
    float delay = 0;
};

/// A crystal that draws itself once: its node jumps from vertex to vertex, leaving its trail as the outline,
/// and drops a marker on each vertex, a solid segment on each edge, and the inner lines.
class Crystal : public Script {
public:
    /// A particle system.
    Template markerTemplate;
    /// An edge collider and the relay that bounces the Zorbel.
    Template segmentTemplate;
    /// An inner line: its picture and its blend.
    Template crystalLineMaterial;
    /// Called with the last marker once the outline is complete, for the scene to fill it.
    std::function<void(const CrystalShape&, Node& marker)> onDrawn;

protected:
    /// It may start drawing now.
    bool isDue() const;
    void startDrawing(const CrystalShape& outline, const CrystalStyle& style);

    CrystalShape shape;

private:
    void onStart() override;
    /// Adds what only this kind of crystal has on a vertex.
    virtual void onVertex(Vec2 /*vertex*/) {}
    /// Whether a segment made now stops the Zorbel at once.
    virtual bool isSolid() const { return true; }

    Routine drawIt(CrystalStyle style);
    Node& addMarker(Vec2 vertex, std::string_view tag);
    void addSegment(Vec2 from, Vec2 to, std::string_view tag);
    void DrawLine(std::size_t index, const CrystalStyle& style);

    bool iDrewIt = false;
};

}  // namespace zorbel
