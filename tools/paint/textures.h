#pragma once

#include "paint/noise.h"

/// Each texture is a function from a point, with x and y from -1 to 1 and y upwards, to its colour and
/// opacity there.
namespace zorbel::paint {

// hazards.cpp
/// A banded giant lit from the upper left. Its body has a radius of 0.84; its air glows beyond.
vec4 planet(vec2 p);
/// The hot inner streams around a black hole, and the cool arms further out. Both are light.
vec4 innerAccretion(vec2 p);
vec4 outerAccretion(vec2 p);
/// A white puff.
vec4 smoke(vec2 p);

// skies.cpp
/// The opaque sky behind everything.
vec4 deepSpace(vec2 p);
/// A galaxy seen from within, rising to the left.
vec4 starRiver(vec2 p);
/// The nebula's two layers: the gas, which takes the palette's tint, and the veil that keeps its own colours
/// and is opaque, with deep space behind it.
vec4 nebulaGas(vec2 p);
vec4 nebulaVeil(vec2 p);
/// A wisp that drifts out of the nebula.
vec4 nebulaCloud(vec2 p);

// asteroids.cpp
/// Six rocks side by side, lit from the right.
vec4 rocks(vec2 p);
/// Four rocks side by side that fly to the right, trailing dust.
vec4 fallingRocks(vec2 p);
/// The ringlets of dust along the asteroid belt.
vec4 beltDust(vec2 p);
/// Streaks that pour from the top-left corner.
vec4 stormDust(vec2 p);
/// Pale rays from the middle, and curling coloured ones.
vec4 warpRays(vec2 p);
vec4 warpAurora(vec2 p);

}  // namespace zorbel::paint
