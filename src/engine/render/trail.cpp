/*
 * Keeps a queue of aging points behind a moving node and draws a ribbon through them.
 */
#include "engine/render/trail.h"

#include "engine/scene/transform.h"

namespace zorbel {

void Trail::advance(float seconds) {
    // Points join at the back with age 0, so the front is the oldest and dropping can stop at the
    // first young one.
    for (Point& point : points_) point.age += seconds;
    while (!points_.empty() && points_.front().age > lifetime) points_.pop_front();

    const Vec2 position = transform().toDrawnWorld().origin;
    if (points_.empty() || glm::distance(position, points_.back().position) >= minDistance)
        addPoint(position);
}

void Trail::draw(Painter& painter, const Affine& view) const {
    std::vector<Vec2> path{transform().toDrawnWorld().origin};
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) path.push_back(point->position);
    drawThrough(path, painter, view);
}

}  // namespace zorbel
