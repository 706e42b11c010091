/*
 * Implements the less trivial geometry: nearest points, overlaps, and the building, reversing and
 * bounding of plane maps.
 */
#include "platform/geometry.h"

namespace zorbel {

Vec2 nearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    // A segment of no length would otherwise divide by zero.
    if (lengthSquared == 0) return a;
    return a + along * glm::clamp(glm::dot(point - a, along) / lengthSquared, 0.0f, 1.0f);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(origin + size, other.origin + other.size);
    // Rectangles that do not meet give a negative difference, which is raised to a size of 0.
    return {low, glm::max(high - low, Vec2{})};
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : directionOf(degrees);
    return {axis * scale.x, perpendicular(axis) * scale.y, position};
}

Affine Affine::inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine result{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // The move is undone last, through the reversed axes: for a scale of 2 and a move of 3, the
    // origin becomes -1.5.
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    // Absolute values keep the extents positive under any turn: a 4 by 2 rectangle turned by 90
    // degrees gets bounds of about 2 by 4.
    return Rect::around((*this)(rect.center()), glm::abs(x) * rect.size.x + glm::abs(y) * rect.size.y);
}

}  // namespace zorbel
