/*
 * Makes repeatable patterns out of nothing but a position and a seed. hash() gives each grid
 * corner a number, noise() blends slopes drawn from it, and clouds() and filaments() add up layers
 * of noise; stirred() uses two clouds to move a point.
 */
#include "paint/noise.h"

#include <cstdint>

namespace zorbel::paint {
namespace {

/// Each layer is turned against the last, so that their grids never line up.
vec2 nextLayer(vec2 p) {
    // Turns by about 37 degrees and doubles the scale: (1, 0) becomes 2 long before the shift.
    // Noise is 0 at grid corners, so without the shift all layers would vanish together at the
    // origin.
    return {1.6f * p.x - 1.2f * p.y + 3.7f, 1.2f * p.x + 1.6f * p.y + 1.3f};
}

}  // namespace

float hash(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1 +
                         static_cast<std::uint32_t>(y) * 0x7FEB352D +
                         static_cast<std::uint32_t>(seed) * 0x3C6EF35F;
    bits = (bits ^ (bits >> 16)) * 0x2C1B3C6D;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39;
    // A float holds 24 bits exactly, so the result can't round up to 1.
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

float noise(vec2 p, int seed) {
    const vec2 cell = glm::floor(p), within = p - cell;
    const auto slope = [&](int dx, int dy) {
        const float draw = hash(static_cast<int>(cell.x) + dx, static_cast<int>(cell.y) + dy, seed);
        return glm::dot(vec2{draw, glm::fract(draw * 1024)} * 2.0f - 1.0f, within - vec2(dx, dy));
    };
    // This curve is flat at both ends, so neighbouring cells join without a crease.
    const vec2 t = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    return 1.8f *
           glm::mix(glm::mix(slope(0, 0), slope(1, 0), t.x), glm::mix(slope(0, 1), slope(1, 1), t.x), t.y);
}

float clouds(vec2 p, int seed, int layers, float roughness) {
    float sum = 0, strength = 1;
    for (int i = 0; i < layers; ++i, strength *= roughness, p = nextLayer(p))
        sum += strength * noise(p, seed);
    return glm::clamp(0.5f + 0.4f * sum, 0.0f, 1.0f);
}

float filaments(vec2 p, int seed, int layers) {
    float sum = 0, strength = 0.5f, crest = 1;
    for (int i = 0; i < layers; ++i, strength *= 0.62f, p = nextLayer(p)) {
        // Fine threads gather along the coarse ones.
        const float height = glm::max(1 - std::abs(noise(p, seed)), 0.0f);
        // Where the coarser crest is 0, a finer one keeps only 40% of its height.
        crest = height * height * height * glm::mix(crest, 1.0f, 0.4f);
        sum += strength * crest;
    }
    return sum;
}

vec2 stirred(vec2 p, float reach, int seed) {
    return p + 2 * reach * (vec2{clouds(p, seed, 4), clouds(p, seed + 100, 4)} - 0.5f);
}

}  // namespace zorbel::paint
