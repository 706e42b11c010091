/*
 * Works out where the Zorbel goes after touching a mirror or a crystal. Two markers are chosen for
 * the piece that was hit, their direction gives the angle of a frame, and the Zorbel's previous
 * position is mirrored in that frame. The line from the contact through the mirrored point leads
 * to a far target, which is replaced if it points into the surface. Nothing is kept between calls.
 */
#include "play/reflection.h"

#include <algorithm>
#include <optional>

namespace zorbel {
namespace {

constexpr float kFar = 10000;

std::optional<int> markerHitExactly(std::span<const Vec2> markers, Vec2 contact) {
    for (int i = static_cast<int>(markers.size()) - 1; i >= 0; --i) {
        if (liesOnMarker(contact, markers[i])) return i;
    }
    return std::nullopt;
}

/// What mirrors and crystals share: the ends of the outline. The two rules choose for an inner marker.
template <class OnMarker, class NearMarker>
Piece choosePiece(std::span<const Vec2> markers, Vec2 contact, OnMarker onMarker, NearMarker nearMarker) {
    const int last = static_cast<int>(markers.size()) - 1;
    if (const auto hit = markerHitExactly(markers, contact)) {
        if (*hit == 0) return {0, 1, true};
        // The reversed order turns the frame by 180 degrees, which leaves the mirrored point where
        // it was.
        return *hit == last ? Piece{last, last - 1, true} : onMarker(*hit);
    }
    const auto distance = [&](Vec2 marker) { return glm::distance(marker, contact); };
    const int nearest = static_cast<int>(std::ranges::min_element(markers, {}, distance) - markers.begin());
    if (nearest == 0) return {0, 1};
    return nearest == last ? Piece{last - 1, last} : Piece{nearest, nearMarker(nearest)};
}

float snapToThousandths(float value) {
    return std::nearbyint(value * 1000) / 1000;
}

}  // namespace

Piece mirrorPiece(std::span<const Vec2> markers, Vec2 contact) {
    return choosePiece(
        markers, contact,
        [](int i) {
            // A hit on an inner marker takes the line between its neighbours: for (0, 0), (1, 1),
            // (2, 0) the middle one bounces like a level mirror.
            return Piece{i - 1, i + 1, true};
        },
        [&](int k) {
            // The nearer neighbour completes the piece; on a tie it is the next one.
            return glm::distance(contact, markers[k + 1]) > glm::distance(contact, markers[k - 1]) ? k - 1
                                                                                                   : k + 1;
        });
}

Piece crystalPiece(std::span<const Vec2> markers, Vec2 contact, std::pair<Vec2, Vec2> segment) {
    return choosePiece(
        markers, contact,
        [](int i) {
            return Piece{i == 2 ? 1 : i, i + 1, true};
        },
        [&](int k) {
            // The ends are compared exactly, so they must hold the same values as the markers.
            if (markers[k] != segment.first && markers[k] != segment.second) return 0;
            const Vec2 otherEnd = markers[k] == segment.second ? segment.first : segment.second;
            int index = static_cast<int>(markers.size()) - 1;
            while (index > 0 && markers[index] != otherEnd) --index;
            return index;
        });
}

float reflectionFrameAngle(Vec2 from, Vec2 to, bool refracts) {
    return angleOf(from - to) + (refracts ? 90.0f : -180.0f);
}

Vec2 reflectedPoint(Vec2 previous, Vec2 center, float frameAngle) {
    const Affine frame = Affine::from(center, frameAngle);
    // For a piece along the x axis and a centre at the origin, (-1, 1) becomes (1, 1) at angle 0,
    // a bounce, and (-1, -1) at 270, a refraction.
    const Vec2 local = frame.inverse()(previous);
    return frame({-snapToThousandths(local.x), snapToThousandths(local.y)});
}

Vec2 farTarget(Vec2 contact, Vec2 reflected) {
    return contact + kFar * (reflected - contact);
}

Vec2 targetClearOfSurface(Vec2 target, const Touch& touch, bool solid) {
    const Vec2 away = normalized(touch.center - touch.contact);
    const Vec2 heading = normalized(touch.heading);
    const Vec2 aim = normalized(target - touch.center);
    const bool ranIntoIt = glm::dot(heading, away) < 0;

    // A mirror drawn over the Zorbel may lie behind its centre already, and still sends it back.
    if (glm::dot(aim, away) > 0 || (!solid && !ranIntoIt && aim != Vec2{})) return target;

    Vec2 direction = ranIntoIt ? glm::reflect(heading, away) : away;
    // With the centre right on the contact there is no way off the surface, so the Zorbel turns
    // back, or goes up if it was at rest.
    if (direction == Vec2{}) direction = heading == Vec2{} ? Vec2{0, 1} : -heading;
    return touch.center + kFar * direction;
}

}  // namespace zorbel
