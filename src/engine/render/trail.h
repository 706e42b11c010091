#pragma once

#include <deque>
#include <limits>

#include "engine/render/line.h"

namespace zorbel {

/// The ribbon a node leaves behind as it moves. It gains at most one point a frame, and is always drawn
/// from the node itself, its start, back to its oldest point, its end.
class Trail final : public Ribbon {
public:
    /// How far the node must be from the newest point for another to be added, in world units.
    float minDistance = 0.1f;
    /// The game seconds for which a point is kept.
    float lifetime = std::numeric_limits<float>::infinity();

    int pointCount() const { return static_cast<int>(points_.size()); }
    void addPoint(Vec2 position) { points_.push_back({position, 0}); }
    void clear() { points_.clear(); }

    void advance(float seconds) override;
    void draw(Painter& painter, const Affine& view) const override;

private:
    struct Point {
        Vec2 position;
        float age;
    };
    std::deque<Point> points_;
};

}  // namespace zorbel
