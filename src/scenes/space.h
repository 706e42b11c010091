#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "state/names.h"

namespace zorbel {

class Camera;
class Node;
class Scatter;
class World;

/// The area around the origin, in world units, that a camera can see on any screen while it shakes.
inline constexpr Vec2 kSkySize{9.4f, 12.2f};

/// The layer of the sky itself. Its stars lie on the next, just behind the backdrops.
inline constexpr int kDeepSpaceLayer = layers::kBackdrop - 2;

/// Adds the scene's camera, looking at the origin.
Camera& addCamera(World& world);

/// Adds the faint sky that lies behind every scene and every backdrop.
void addDeepSpace(World& world);

/// A sprinkling of stars: many faint ones and a few bright ones.
struct StarSpread {
    /// The same seed always gives the same stars.
    std::uint64_t seed;
    int count;
    /// The width of the brightest, in world units, and their opacity.
    float largest;
    float brightness;
};

/// Strews twinkling stars over the whole sky, on the backdrops' layer.
Scatter& addStars(Node& node, const StarSpread& spread);

}  // namespace zorbel
