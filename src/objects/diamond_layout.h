#pragma once

#include <array>
#include <vector>

#include "platform/geometry.h"

/// Where groups of diamonds lie. `area` is the play area and `radius` a diamond's, in world units.
namespace zorbel {

/// A belt runs from this multiple of the play area's left edge to the same of its right one, out of sight.
inline constexpr float kBeltReach = 1.3f;

/// A rhombus below the centre.
std::array<Vec2, 4> diamondCluster(const Rect& area, float radius);

/// Rows under the top edge, the lowest first. A cascade runs down to the right over one and a half belt
/// lengths.
std::vector<Vec2> diamondBelts(const Rect& area, float radius, int nrOfBelts, bool cascade);

}  // namespace zorbel
