#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zorbel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kDegreesPerRadian = 57.29578f;

/// The unit vector at an angle in degrees, counter-clockwise from the x axis.
inline Vec2 directionOf(float degrees) {
    const float radians = degrees / kDegreesPerRadian;
    return {std::cos(radians), std::sin(radians)};
}

/// The angle of a vector in degrees, from -180 to 180.
inline float angleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

/// The vector turned a quarter turn counter-clockwise.
inline Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// The vector scaled to length 1, or zero when it is too short to have a direction.
inline Vec2 normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec2{};
}

/// The point of the segment from `a` to `b` that is nearest to `point`.
Vec2 nearestOnSegment(Vec2 point, Vec2 a, Vec2 b);

/// An upright rectangle whose origin is its bottom-left corner.
struct Rect {
    Vec2 origin;
    Vec2 size;

    static Rect around(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }

    float left() const { return origin.x; }
    float right() const { return origin.x + size.x; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.y; }
    Vec2 center() const { return origin + size * 0.5f; }

    bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    /// The part both rectangles cover; empty when they do not meet.
    Rect intersection(const Rect& other) const;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns by an angle in degrees, then moves.
    static Affine from(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    /// Maps a vector, which the move does not affect.
    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    /// The map that applies `inner` first and this one second.
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), (*this)(inner.origin)};
    }
    /// The reverse map. A map that flattens the plane has none, and gives one that sends everything to 0.
    Affine inverse() const;
    /// How much lengths along the x axis grow.
    float scale() const { return glm::length(x); }
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

}  // namespace zorbel
