#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace zorbel {

/// Restates textured triangles, as a plain list, in a form that SDL's software renderer draws correctly.
///
/// That renderer turns any two triangles that make an upright rectangle into a copy of the texture, however
/// the texture lies on them, and its integer arithmetic overflows on large triangles.
std::vector<SDL_Vertex> trianglesForSoftware(std::span<const SDL_Vertex> vertices,
                                             std::span<const int> indices);

}  // namespace zorbel
