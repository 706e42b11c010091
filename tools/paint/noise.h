#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// The brushes that the textures are painted with. A seed picks one of many patterns of the same kind.
namespace zorbel::paint {

using glm::vec2;
using glm::vec3;
using glm::vec4;

/// A number from 0 up to 1 that is unrelated to that of any other cell.
float hash(int x, int y, int seed);

/// Smooth hills and hollows about one unit across, from about -1 to 1.
float noise(vec2 p, int seed);
/// Layers of noise, each twice as fine as the last and `roughness` times as strong; from about 0 to 1.
float clouds(vec2 p, int seed, int layers = 5, float roughness = 0.5f);
/// The same with sharp crests, which read as threads of gas.
float filaments(vec2 p, int seed, int layers = 5);
/// The point, pushed up to about `reach` by slow currents.
vec2 stirred(vec2 p, float reach, int seed);

/// The point turned counter-clockwise about the origin.
inline vec2 turned(vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

/// 0 up to `from` and 1 from `to` on, easing between them; `to` may be the lower one.
inline float ramp(float from, float to, float x) {
    const float t = glm::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// 1 at a distance of 0, and about a third at `width`.
inline float bell(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

/// A colour written as 0xRRGGBB.
inline vec3 rgb(int code) {
    return vec3(code >> 16, (code >> 8) & 255, code & 255) / 255.0f;
}

/// The pixel that adds this much light, burning out softly where it is too much.
inline vec4 light(vec3 amount) {
    amount = {std::tanh(amount.r), std::tanh(amount.g), std::tanh(amount.b)};
    const float strongest = glm::max(glm::max(amount.r, amount.g), glm::max(amount.b, 1e-6f));
    return {amount / strongest, strongest};
}

/// 1 inside the picture, falling to 0 over the last `width` before its border, so that no edge shows.
inline float borderFade(vec2 p, float width) {
    return ramp(1, 1 - width, std::abs(p.x)) * ramp(1, 1 - width, std::abs(p.y));
}

}  // namespace zorbel::paint
