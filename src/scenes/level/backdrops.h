#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "platform/color.h"

namespace zorbel {

struct LevelScene;
class Sprite;

/// Fills in the six backdrops, and leaves them hidden.
void buildBackdrops(LevelScene& scene);

// Each of them, on its blank node.
void buildNebula(Node& nebula);
void buildAsteroidBelt(Node& belt);
void buildStarField(Node& field);
void buildObliqueStorm(Node& storm);
void buildWhiteZoom(Node& storm);
void buildColorZoom(Node& storm);

/// The strip of rocks, all lit from the right, and how many it holds.
inline constexpr std::string_view kRocks = "rocks";
inline constexpr int kRockVariants = 6;

/// Adds a picture that glows behind the rest of a backdrop.
Sprite& addHaze(Node& node, std::string_view picture, Vec2 size, Color tint);
/// Gives a node an animator that fades it in and then rests in "Idle".
void addFadeIn(Node& node, float seconds);

}  // namespace zorbel
