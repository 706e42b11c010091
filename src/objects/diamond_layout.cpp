/*
 * Computes positions from the play area and a diamond's radius, and leaves the spawning to the
 * caller.
 */
#include "objects/diamond_layout.h"

namespace zorbel {

// With the bottom at -4 and a radius of 0.25, the points are (0, -2), (-1, -2.5), (1, -2.5) and
// (0, -3).
std::array<Vec2, 4> diamondCluster(const Rect& area, float radius) {
    const float top = -std::abs(area.bottom()) / 2;
    return {
        {{0, top}, {-4 * radius, top - 2 * radius}, {4 * radius, top - 2 * radius}, {0, top - 4 * radius}}};
}

std::vector<Vec2> diamondBelts(const Rect& area, float radius, int nrOfBelts, bool cascade) {
    const float pitch = 2.5f * radius;
    const float length = std::abs(kBeltReach * area.left()) + std::abs(kBeltReach * area.right());
    const float count = std::floor(length / pitch);

    std::vector<Vec2> points;
    for (int belt = 0; belt < nrOfBelts; ++belt) {
        const Vec2 start{kBeltReach * area.left(),
                         area.top() / 1.1f - pitch * static_cast<float>(nrOfBelts - belt)};
        // A cascade heads for the same height from any start: with the bottom at -4, that is 0.5 -
        // 2 = -1.5.
        const Vec2 run =
            cascade ? Vec2{1.5f * length, -(start.y - 0.5f + std::abs(area.bottom()) / 2)} : Vec2{length, 0};
        for (float k = 0; k < count; ++k) points.push_back(start + run * (k / count));
    }
    return points;
}

}  // namespace zorbel
