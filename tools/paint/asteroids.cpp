/*
 * Paints rocks and the dust and rays around them, as functions from a point to a colour with
 * alpha. Points run from -1 to 1 with y upwards, and no state is kept, so pixels can be painted in
 * any order. The strips first find their frame with frameAt() and then shade a rock there; the
 * glowing pictures build up an amount of light and pass it to light().
 */
#include "paint/textures.h"

namespace zorbel::paint {
namespace {

/// A point of one frame of a strip, from -1 to 1 again, and that frame's number.
struct Frame {
    vec2 p;
    int number;
};

// With 4 frames, an x of 0.25 gives 2.5 along the strip: the middle of frame 2. x must stay below
// 1, or the number would equal `frames`.
Frame frameAt(vec2 p, int frames) {
    const float along = (p.x + 1) / 2 * static_cast<float>(frames);
    return {{glm::fract(along) * 2 - 1, p.y}, static_cast<int>(along)};
}

/// How far inside a rock's lumpy outline a point lies: 1 in the middle and 0 on the edge.
float depthInRock(vec2 p, int seed) {
    const vec2 q = turned(p, 6 * hash(0, 0, seed)) * vec2{1, 1.1f + 0.35f * hash(1, 0, seed)};
    // The noise is read along a circle, so the outline closes without a seam. Its radius lies
    // between 0.58 and 0.98, which keeps the rock inside its frame.
    return 1 - glm::length(q) / (0.58f + 0.4f * clouds(glm::normalize(q) * 0.85f + 7.3f, seed, 3, 0.45f));
}

float rockHeight(vec2 p, int seed) {
    const float depth = glm::max(depthInRock(p, seed), 0.0f);
    // The root gives the profile of a ball: 0.6 high in the middle, and still 0.52 at half depth.
    // Depth is clamped above because rock() also samples just outside the outline, where the root
    // would have no value.
    float height = 0.6f * std::sqrt(depth * (2 - depth)) + 0.2f * clouds(p * 2.4f, seed + 1, 4);
    for (int crater = 0; crater < 6; ++crater) {
        const vec2 center = vec2{hash(crater, 1, seed), hash(crater, 2, seed)} * 1.2f - 0.6f;
        const float radius = 0.12f + 0.16f * hash(crater, 3, seed);
        height -= 0.3f * radius * ramp(radius, radius * 0.4f, glm::distance(p, center));
    }
    return height;
}

vec4 rock(vec2 p, int seed) {
    constexpr float kStep = 0.03f;
    const auto rise = [&](vec2 step) { return rockHeight(p + step, seed) - rockHeight(p - step, seed); };
    // The slopes are differences across two steps, so z is two steps as well.
    const vec3 normal = glm::normalize(vec3{-rise({kStep, 0}), -rise({0, kStep}), 2 * kStep});
    const float lit = ramp(-0.1f, 1.1f, glm::dot(normal, glm::normalize(vec3{1, 0.2f, 0.3f})));
    return {glm::mix(rgb(0x14172E), rgb(0xE2DCE0), lit), ramp(0, 0.09f, depthInRock(p, seed))};
}

/// Rays from the middle, which `curl` bends; the higher `count`, the finer they are. From 0 to 1.
float rays(vec2 p, float count, float curl, int seed) {
    const float radius = glm::length(p);
    // Noise is read on a circle around the origin, so it changes with the angle and only slowly
    // outwards. p must not be the origin, where the direction is undefined.
    return clouds(turned(p / radius, curl * radius) * (count + 1.2f * radius), seed, 4, 0.65f);
}

}  // namespace

vec4 rocks(vec2 p) {
    const Frame frame = frameAt(p, 6);
    // Seeds go up by two because rockHeight() also uses the next one.
    return rock(frame.p, 60 + 2 * frame.number);
}

vec4 fallingRocks(vec2 p) {
    const Frame frame = frameAt(p, 4);
    // A frame is four times as wide as it is high; this makes the units square and puts the origin
    // in the head, near the right end.
    const vec2 q = (frame.p - vec2{0.76f, 0}) * vec2{4, 1};
    const float behind = glm::max(-q.x, 0.0f);
    const float streaks = clouds({q.x * 0.3f, q.y * 4.5f}, 80 + frame.number, 3);
    const float tail = bell(q.y, 0.46f - 0.03f * behind) * ramp(0.6f, -0.3f, q.x) *
                       std::pow(ramp(7, -1, behind), 1.5f) * (0.1f + 0.8f * streaks);
    const vec4 dust{glm::mix(rgb(0xE89470), rgb(0x9A5A9E), ramp(0, 4, behind)), tail};
    const vec4 head = rock(q / 0.75f, 84 + 2 * frame.number);
    return glm::mix(dust, vec4{vec3{head} * vec3{1, 0.78f, 0.66f}, 1}, head.a);
}

vec4 beltDust(vec2 p) {
    // In world units: the picture is 9.4 by 12.2, and the belt's ellipse is the one that its meteors follow.
    const vec2 fromCenter = p * vec2{4.7f, 6.1f} - vec2{4.6f, -1.5f};
    const vec2 onRing = turned(fromCenter, -4.18879f) / vec2{2.5f, -9.5f};
    const float radius = glm::length(onRing), around = std::atan2(onRing.y, onRing.x);
    const float ringlets = clouds({radius * 9, around * 0.5f}, 70, 4, 0.7f);
    const float clumps = 0.45f + clouds(fromCenter * 1.3f, 71, 6, 0.65f);
    // The fade reaches 0 at 3.1, just before the angle jumps from pi to minus pi, so the jump in
    // the ringlets doesn't show.
    const float band = bell(radius - 0.97f, 0.25f) * ramp(3.1f, 1.2f, std::abs(around));
    const vec3 hue = glm::mix(vec3{0.85f, 0.6f, 0.45f}, vec3{0.25f, 0.4f, 0.85f}, ramp(0.7f, 1.15f, radius));
    return light(hue * band * (0.15f + 1.3f * ringlets * ringlets) * clumps);
}

vec4 stormDust(vec2 p) {
    const vec2 q = turned((p - vec2{-0.8f, 1.1f}) * vec2{1, 1.3f}, 1.05f);
    // q.x stays above 0 across the picture, so the streaks fan out and the band below widens along
    // the storm.
    const float streaks = clouds({q.x * 0.55f, q.y * 9 / (1.2f + 0.25f * q.x)}, 74, 5, 0.6f);
    const float gusts = 0.4f + clouds(q * vec2{1.6f, 3.2f}, 75, 6, 0.6f);
    const vec3 hue = glm::mix(vec3{1, 0.45f, 0.25f}, vec3{0.4f, 0.2f, 0.55f}, ramp(0.5f, 2.4f, q.x));
    return light(hue * (0.1f + 1.6f * streaks * streaks) * gusts * bell(q.y, 0.55f + 0.15f * q.x) *
                 bell(q.x, 2.4f));
}

vec4 warpRays(vec2 p) {
    const float radius = glm::length(p);
    const float beams =
        ramp(0.3f, 1, rays(p, 2.6f, 0, 77)) * ramp(0.02f, 0.3f, radius) * ramp(1, 0.2f, radius);
    return light(vec3{0.6f, 0.74f, 1} * (beams * (0.5f + clouds(p * 6.0f, 78)) + 0.4f * bell(radius, 0.16f)));
}

vec4 warpAurora(vec2 p) {
    const float radius = glm::length(p);
    // Stirring at three times the scale makes the currents finer, and shifts a point by at most
    // 0.04 each way.
    const vec2 flow = stirred(p * 3.0f, 0.12f, 90) / 3.0f;
    const auto curtain = [&](int seed) { return ramp(0.42f, 1, rays(flow, 0.9f, 2.6f, seed)); };
    const vec3 colors = vec3{0.95f, 0.12f, 0.6f} * curtain(91) + vec3{0, 0.7f, 0.62f} * curtain(92) +
                        vec3{0.25f, 0.2f, 1} * curtain(93);
    return light(colors * ramp(0, 0.22f, radius) * ramp(1, 0.4f, radius));
}

}  // namespace zorbel::paint
