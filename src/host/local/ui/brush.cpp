/*
 * Builds the screens' shapes out of three painter calls: box, picture and text. They share one
 * transform and one tint, which carries the screen's opacity. Glows, glints and orbs are pictures
 * drawn through light, while strokes and beams are boxes laid along a segment, and an arc is a
 * chain of strokes.
 */
#include "host/local/ui/brush.h"

#include <cstdint>

namespace zorbel {

float scatter(int index) {
    // Adding 1 keeps index 0 from hashing to 0, since zero would pass through all the steps
    // unchanged. The top 16 bits over 0xFFFF then give a value from 0 to 1, both included.
    auto bits = static_cast<std::uint32_t>(index + 1) * 0x9E3779B9u;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
    return static_cast<float>(bits >> 16) / 0xFFFF;
}

void Brush::box(const BoxStyle& style, const Rect& rect) const {
    painter_.box(style, toScreen_, rect, tint_);
}

void Brush::glass(const Rect& rect, float cornerRadius, Color rim) const {
    box({.fill = palette::kGlassTop,
         .fillBottom = palette::kGlassBottom,
         .cornerRadius = cornerRadius,
         .borderWidth = 1,
         .border = rim},
        rect);
}

void Brush::picture(std::string_view name, Vec2 center, float size, Color color) const {
    painter_.picture(name, toScreen_, Rect::around(center, Vec2{size}), color * tint_);
}

void Brush::caption(const Caption& caption) const {
    painter_.text(caption.text, caption.style, toScreen_, caption.rect, caption.color * tint_);
}

void Brush::light(std::string_view name, Vec2 center, float radius, Color color) const {
    // Lights are added to what lies beneath, so overlapping ones grow brighter.
    painter_.picture(name, toScreen_, Rect::around(center, Vec2{2 * radius}), color * tint_, Blend::Add);
}

void Brush::glow(Vec2 center, float radius, Color color) const {
    // The picture comes out 1.5 times `radius` wide: a radius of 100 gives 150.
    light("glow", center, radius * 0.75f, color);
}

void Brush::glint(Vec2 center, float radius, Color color) const {
    light("glint", center, radius, color);
}

void Brush::orb(Vec2 center, float radius, Color color) const {
    // White takes the colour's opacity, so that the core fades together with its corona.
    const Color white = kWhite.withAlpha(color.a);
    glow(center, radius * 6, color.faded(0.55f));
    glow(center, radius * 3.2f, color);
    light("zorbel_core", center, radius * 1.35f, white);
    glint(center, radius * 3.6f, mix(color, white, 0.5f).faded(0.3f));
}

void Brush::boxAlong(const BoxStyle& style, Vec2 from, Vec2 to, float width) const {
    // The box is centred on the segment and longer by its width, so that round ends are centred on
    // the two points: a segment of 10 with width 2 gives a box of 12 by 2.
    painter_.box(style, toScreen_ * Affine::from((from + to) * 0.5f, angleOf(to - from)),
                 Rect::around({}, {glm::distance(from, to) + width, width}), tint_);
}

void Brush::stroke(Vec2 from, Vec2 to, float width, Color color) const {
    boxAlong({.fill = color, .cornerRadius = width / 2}, from, to, width);
}

void Brush::beam(Vec2 from, Vec2 to, Color color) const {
    boxAlong({.fill = mix(color, kWhite.withAlpha(color.a), 0.8f),
              .cornerRadius = 1,
              .glowWidth = 9,
              .glow = color.faded(0.6f)},
             from, to, 2);
}

void Brush::arc(Vec2 center, float radius, float part, float width, Color color) const {
    // A full circle takes 48 strokes and a quarter 12, of 7.5 degrees each. A part of 0 gives no
    // steps, so the loop never reaches the division by `steps`.
    const int steps = static_cast<int>(std::ceil(part * 48));
    const auto point = [&](int step) {
        return center +
               radius * directionOf(90 - 360 * part * static_cast<float>(step) / static_cast<float>(steps));
    };
    for (int step = 0; step < steps; ++step) stroke(point(step), point(step + 1), width, color);
}

void Brush::space(const Rect& area, float seconds) const {
    box({.fill = palette::kNightTop, .fillBottom = palette::kNightBottom}, area);
    const auto at = [&](Vec2 share) { return area.origin + area.size * share; };
    glow(at({0.1f, 0.8f}), 380, palette::kPurple.faded(0.2f));
    glow(at({0.95f, 0.4f}), 420, palette::kBlue.faded(0.2f));

    constexpr int kStars = 110;
    for (int star = 0; star < kStars; ++star) {
        // Each star owns four scatter indices, for x, y, size and the phase of its twinkle. They
        // depend on the star alone, so it keeps its place from frame to frame.
        const float size = scatter(4 * star + 2);
        const float twinkle = 0.7f + 0.3f * std::sin(seconds * (0.6f + size) + 40 * scatter(4 * star + 3));
        light("zorbel_core", at({scatter(4 * star), scatter(4 * star + 1)}), 0.7f + size * size,
              palette::kText.faded((0.2f + 0.45f * size) * twinkle));
    }
}

}  // namespace zorbel
