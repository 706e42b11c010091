#include "paint/textures.h"

namespace zorbel::paint {
namespace {

/// The skies are 1.3 times as tall as wide; this makes a step up as long as a step across.
constexpr vec2 kUpright{1, 1.3f};

/// What the two layers of the nebula share, so that they read as one body.
struct Nebula {
    /// The glowing gas, the threads in it, and the light of its heart.
    float gas, threads, heart;
    /// The share of the light that the dark lanes in front let through.
    float clear;
    /// The distance from its axis, to the upper left.
    float across;
};

Nebula nebulaAt(vec2 p) {
    // It pours from its heart towards the bottom-left corner.
    const vec2 q = turned(p * kUpright - vec2{0.52f, 0.14f}, -0.95f);
    const vec2 flow = stirred(q * vec2{1.5f, 1.9f}, 0.36f, 41);
    const float body = bell(flow.y, 0.8f) * bell(flow.x + 0.35f, 2.1f);
    const float billows = clouds(flow * 1.5f, 42, 7, 0.58f);
    const float lanes = clouds(stirred(q * 2.3f, 0.25f, 43) + 5.0f, 44, 7, 0.6f);
    return {.gas = body * (0.12f + 1.25f * billows * billows),
            .threads = body * std::pow(filaments(flow * 1.3f, 45, 6), 2.0f),
            .heart = bell(glm::length(flow), 0.62f) * (0.35f + billows),
            .clear = (1 - 0.85f * ramp(0.45f, 0.82f, lanes)) * borderFade(p, 0.08f),
            .across = flow.y};
}

}  // namespace

vec4 deepSpace(vec2 p) {
    const vec2 q = p * kUpright;
    const vec2 flow = stirred(turned(q, -0.9f) * vec2{1.1f, 1.6f}, 0.35f, 31);
    const float dust = clouds(flow * 1.4f, 32, 7, 0.6f);
    const float lanes = 1 - 0.55f * ramp(0.45f, 0.8f, clouds(flow * 2.1f, 33, 6, 0.6f));
    const float drift = bell(flow.y, 0.95f);

    vec3 haze = rgb(0x0B1438) * drift * (0.3f + 1.3f * dust * dust);
    haze += rgb(0x1A0B2C) * bell(glm::distance(q, {0.55f, 0.8f}), 0.7f) * dust;
    haze += rgb(0x021A26) * bell(glm::distance(q, {-0.55f, -0.75f}), 0.7f) * dust;
    return {rgb(0x030412) + 0.78f * haze * lanes, 1};
}

vec4 starRiver(vec2 p) {
    const vec2 q = turned(p * kUpright, 1.1f);
    const vec2 flow = stirred(q * vec2{2, 3}, 0.22f, 35);
    const float grain = hash(static_cast<int>(p.x * 999), static_cast<int>(p.y * 999), 36);
    const float swarms = (0.25f + clouds(flow * 1.7f, 37, 6, 0.65f)) * (0.88f + 0.5f * std::pow(grain, 5.0f));
    const float rift =
        ramp(0.35f, 0.75f, clouds(flow * 1.6f, 38, 7, 0.66f) * (0.55f + 0.75f * bell(flow.y, 0.4f)));

    const vec3 glow = vec3{0.2f, 0.27f, 0.62f} * bell(flow.y, 1.05f) +
                      vec3{0.62f, 0.42f, 0.3f} * bell(flow.y, 0.48f) * bell(q.x - 0.25f, 1.0f);
    return light(glow * swarms * (1 - 0.88f * rift));
}

vec4 nebulaGas(vec2 p) {
    const Nebula nebula = nebulaAt(p);
    // Blue is the darkest tint, so it gets the most; the veil brings the green that is left out here.
    return light(vec3{0.85f, 0.55f, 1.15f} * (nebula.gas + 0.75f * nebula.threads + 0.1f * nebula.heart) *
                 nebula.clear);
}

vec4 nebulaVeil(vec2 p) {
    const Nebula nebula = nebulaAt(p);
    const float fringe = bell(std::abs(nebula.across) - 0.85f, 0.55f) * std::sqrt(nebula.gas);
    const vec3 fringeHue =
        glm::mix(vec3{0.16f, 0.1f, 0.5f}, vec3{0, 0.3f, 0.42f}, ramp(-0.5f, 0.5f, nebula.across));
    const vec4 veil = light((fringeHue * fringe + vec3{0.08f, 0.13f, 0.12f} * nebula.gas +
                             vec3{0.28f, 0.49f, 0.36f} * (nebula.threads + 0.4f * nebula.heart)) *
                            nebula.clear);
    // The nebula is a little smaller than deep space, and on a phone lies a little to the left of it.
    return deepSpace(p * 0.916f - vec2{0.17f, 0}) + vec4{0.44f * veil.a * vec3{veil}, 0};
}

vec4 nebulaCloud(vec2 p) {
    const vec2 flow = stirred(p * 1.3f, 0.45f, 47);
    const float wisps = 0.6f * filaments(flow, 48) + clouds(flow * 1.6f, 49, 6, 0.6f);
    return {1, 1, 1, ramp(0.35f, 1.35f, wisps) * ramp(1, 0.15f, glm::length(p))};
}

}  // namespace zorbel::paint
