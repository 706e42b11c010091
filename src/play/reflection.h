#pragma once

#include <span>
#include <utility>

#include "platform/geometry.h"

/// The geometry of a bounce, in world units.
namespace zorbel {

/// The two markers of an outline that stand for the piece which was hit.
struct Piece {
    int from = 0, to = 1;
    /// The contact lies on a marker itself.
    bool exactHit = false;

    bool operator==(const Piece&) const = default;
};

/// A contact counts as an exact hit of a marker.
inline bool liesOnMarker(Vec2 contact, Vec2 marker) {
    return glm::dot(marker - contact, marker - contact) < 1e-10f;
}

/// The piece of a drawn mirror, of at least two markers, that a contact belongs to.
Piece mirrorPiece(std::span<const Vec2> markers, Vec2 contact);
/// The same for a crystal, where the ends of the segment that was hit are known.
Piece crystalPiece(std::span<const Vec2> markers, Vec2 contact, std::pair<Vec2, Vec2> segment);

/// The angle in degrees of the frame in which a bounce is worked out: along the piece, or for a refraction
/// across it.
float reflectionFrameAngle(Vec2 from, Vec2 to, bool refracts);

/// Where the Zorbel came from, mirrored in the y axis of a frame at its centre, to the thousandth.
Vec2 reflectedPoint(Vec2 previous, Vec2 center, float frameAngle);

/// The direction from `pos2` to `pos1` in degrees, from -180 to 180.
inline float getAngleForBreakParticles(Vec2 pos1, Vec2 pos2) {
    return angleOf(pos1 - pos2);
}

/// How the Zorbel meets a surface.
struct Touch {
    Vec2 center;
    Vec2 contact;
    /// The direction in which it arrived; zero if it was at rest.
    Vec2 heading;
};

/// The far point that the Zorbel is sent towards: on the line from the contact through the reflected point.
Vec2 farTarget(Vec2 contact, Vec2 reflected);

/// `target`, if it leads away from the surface. At a mirror's end or a crystal's corner it may not, and the
/// Zorbel then rebounds as a ball would. `solid` is false for a surface that the bounce removes.
Vec2 targetClearOfSurface(Vec2 target, const Touch& touch, bool solid);

}  // namespace zorbel
