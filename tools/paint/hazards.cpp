/*
 * Paints a planet, two discs of swirling gas and a puff of smoke, each as a function from a point
 * between -1 and 1 to a colour with alpha. planet() works out the surface normal, takes the cloud
 * colours from cloudTops() and adds sunlight and air. Both discs draw their streams with
 * spiralGas(), but differ in winding, seed and hue.
 */
#include "paint/textures.h"

namespace zorbel::paint {
namespace {

/// The colour of the planet's cloud tops, where its surface faces this way.
vec3 cloudTops(vec3 normal) {
    // The pole leans to the left and towards the viewer, which bends the bands.
    const vec2 upright = turned({normal.x, normal.y}, -0.35f);
    const float latitude = upright.y * 0.95f + normal.z * 0.31f;
    vec2 map{std::atan2(upright.x, normal.z * 0.95f - upright.y * 0.31f), std::asin(latitude * 0.999f)};

    const vec2 stormCenter{-0.2f, -0.08f}, oval{1, 1.9f};
    const vec2 fromStorm = (map - stormCenter) * oval;
    const float storm = bell(glm::length(fromStorm), 0.22f);
    // The twist is 5 radians in the storm's middle and fades to none, so the bands far away stay
    // put. Dividing by `oval` undoes the stretch, which leaves a storm 1.9 times as wide as it is
    // high.
    map = stormCenter + turned(fromStorm, 5 * storm) / oval;

    const float band = map.y + 0.09f * (clouds(map * vec2{3.5f, 9}, 1) - 0.5f);
    const float broad = clouds({map.x * 0.1f, band * 4.5f}, 2, 4, 0.6f);
    vec3 color = glm::mix(rgb(0x27479E), rgb(0x4FB4CF), ramp(0.25f, 0.5f, broad));
    color = glm::mix(color, rgb(0xF6E9D2), ramp(0.5f, 0.75f, broad));
    color = glm::mix(color, rgb(0xF08F6B), 0.85f * storm);
    return color * (0.8f + 0.4f * clouds({map.x * 1.2f, band * 30}, 3, 3));
}

/// Gas drawn out along spirals; `winding` is how tightly they wrap. From 0 to 1.
float spiralGas(vec2 p, float winding, float fineness, int seed) {
    const float radius = glm::length(p);
    // The logarithm makes the turn grow by the same amount each time the radius doubles. The
    // radius must be above 0.
    return clouds(turned(p / radius, winding * std::log(radius)) * (fineness + radius), seed, 5, 0.62f);
}

}  // namespace

vec4 planet(vec2 p) {
    constexpr float kRadius = 0.84f;
    const vec3 sun = glm::normalize(vec3{-0.62f, 0.5f, 0.55f}), air = rgb(0x74C4FF);
    const float radius = glm::length(p) / kRadius;
    // Points beyond the disc are pulled back to its edge, so the halo is lit like the nearest part
    // of the rim.
    const vec2 onDisc = p / kRadius / glm::max(radius, 1.0f);
    const vec3 normal{onDisc, std::sqrt(glm::max(1 - glm::dot(onDisc, onDisc), 0.0f))};
    const float facing = glm::dot(normal, sun);
    const float litAir = 0.16f + 0.84f * ramp(-0.45f, 0.6f, facing);

    vec3 body = cloudTops(normal) * (vec3{0.05f, 0.06f, 0.13f} + ramp(-0.2f, 0.95f, facing));
    body += rgb(0xFF7A55) * 0.07f * bell(facing - 0.1f, 0.16f);
    body = glm::mix(body, air * 1.15f, std::pow(1 - normal.z, 2.6f) * litAir);

    // The picture's border lies at a radius of about 1.19, so the halo has to be gone by 1.18 or
    // it would be cut off.
    const float halo =
        0.85f * litAir * std::exp(-22 * glm::max(radius - 1, 0.0f)) * ramp(1.18f, 1.08f, radius);
    // The edge is blended over about two pixels, so it isn't jagged.
    return glm::mix(vec4{air, halo}, vec4{body, 1}, ramp(1.006f, 0.994f, radius));
}

vec4 innerAccretion(vec2 p) {
    const float radius = glm::length(p);
    const float streams = ramp(0.2f, 0.95f, spiralGas(p, 5.5f, 1.1f, 11));
    const float heat =
        ramp(0.24f, 0.31f, radius) * std::exp(-4.6f * (radius - 0.3f)) * ramp(1, 0.65f, radius);
    const vec3 hue = glm::mix(vec3{1, 0.56f, 0.24f}, vec3{1, 0.2f, 0.3f}, ramp(0.3f, 0.75f, radius));
    return light(hue * heat * (0.3f + 2.6f * streams) + vec3{1, 0.85f, 0.7f} * bell(radius - 0.29f, 0.018f));
}

vec4 outerAccretion(vec2 p) {
    const float radius = glm::length(p);
    const float arms = ramp(0.3f, 0.9f, spiralGas(p, 2.8f, 0.8f, 14)) * (0.5f + clouds(p * 7.0f, 15));
    const float reach = ramp(0.25f, 0.42f, radius) * ramp(1, 0.35f, radius);
    const vec3 hue = glm::mix(vec3{0.75f, 0.3f, 1}, vec3{0.2f, 0.35f, 1}, ramp(0.35f, 0.8f, radius));
    return light(hue * reach * (0.1f + 1.3f * arms));
}

vec4 smoke(vec2 p) {
    const float billows = clouds(stirred(p * 1.8f, 0.3f, 21), 22, 5, 0.55f);
    const float radius = glm::length(p);
    // The billows move the edge by up to 0.45 either way. At a radius of 1 they could still leave
    // some smoke, so the second ramp forces it to 0 there.
    return {1, 1, 1, ramp(0, 1.1f, 1 - radius + 0.9f * (billows - 0.5f)) * ramp(1, 0.7f, radius)};
}

}  // namespace zorbel::paint
