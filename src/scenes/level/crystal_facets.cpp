/*
 * Draws a crystal as eight shaded triangles, a glow around its heart and a growing set of cracks.
 * The constructor fixes the geometry once; drawing only derives colours, opacity and the number of
 * visible cracks from the age and the wear. Rising wear therefore adds strokes without moving
 * those already shown.
 */
#include "scenes/level/crystal_facets.h"

#include "platform/painter.h"
#include "scenes/theme.h"

namespace zorbel {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kLightDegreesPerSecond = 35;
constexpr float kAuraSize = 2.4f;
constexpr int kCrackCount = 30;
constexpr float kCrackWidth = 0.055f;

}  // namespace

CrystalFacets::CrystalFacets(const CrystalShape& shape, const FacetColors& colors)
    : colors_(colors), heart_(shape.heart) {
    const auto& h = shape.h;
    const Vec2 root = shape.root, heart = shape.heart;
    const Vec2 waist = glm::mix(root, heart, 0.5f);
    faces_ = {{{h[0], root, waist}, 200}, {{h[1], waist, h[0]}, 160}, {{heart, waist, h[1]}, 115},
              {{h[2], heart, h[1]}, 70},  {{h[2], heart, h[3]}, -50}, {{heart, waist, h[3]}, 0},
              {{h[3], waist, h[4]}, -70}, {{h[4], root, waist}, -20}};

    // Cracks zigzag from the outline towards the axis, three strokes each. Every gate cracks alike.
    Random random{7};
    Vec2 tip;
    for (int i = 0; i < kCrackCount; ++i) {
        // Holds one outline edge for three strokes, then moves on: strokes 0 to 2 use edge 0, 3 to
        // 5 edge 3, 6 to 8 edge 2, 9 to 11 edge 1.
        const auto edge = static_cast<std::size_t>(i / 3 * 3 % 4);
        if (i % 3 == 0) tip = glm::mix(h[edge], h[edge + 1], random.range(0.15f, 0.85f));
        const Vec2 goal =
            nearestOnSegment(tip, (h[0] + h[4]) / 2.0f, h[2]) - (h[2] - heart) * random.range(-0.15f, 0.15f);
        const Vec2 next =
            tip + directionOf(angleOf(goal - tip) + random.range(-30, 30) + (i % 2 ? 25.0f : -25.0f)) *
                      random.range(0.07f, 0.15f);
        // Stores the old tip as the start and moves the tip to the end, so the next stroke
        // continues from there.
        cracks_.push_back({std::exchange(tip, next), next});
    }
}

void CrystalFacets::draw(Painter& painter, const Affine& view) const {
    const float worn = wear ? wear() : 0;
    // Wear takes away up to half the opacity, on top of the fade-in.
    const float opacity = std::min(age_ / kFadeInSeconds, 1.0f) * (1 - 0.5f * worn);

    painter.use(Texture::None, Blend::Cover);
    for (const Face& face : faces_) {
        // Brought from -1..1 to 0..1. After 2 s the light has turned 70 degrees, so the face
        // tilted by 70 is at its brightest.
        const float facing = 0.5f + 0.5f * directionOf(face.tilt - age_ * kLightDegreesPerSecond).x;
        const float hue = 0.5f + 0.5f * directionOf(2 * face.tilt + age_ * kLightDegreesPerSecond).y;
        const Color lit = mix(colors_.lit, colors_.sheen, hue);
        const auto corner = [&](std::size_t index, float light) {
            return Vertex{view(face.corners[index]), mix(colors_.shade, lit, light).faded(opacity)};
        };
        const Vertex last = corner(2, 0.55f * facing);
        // The last corner is given twice, which folds the quad into a triangle.
        painter.quad({corner(0, 0.2f + 0.8f * facing), corner(1, 0.25f * facing), last, last});
    }

    painter.picture(theme::kGlow, view, Rect::around(heart_, Vec2{kAuraSize}),
                    colors_.lit.withAlpha(0.3f * opacity), Blend::Add);

    painter.use(painter.canvas().picture(theme::kPointOfLight, kCrackWidth * view.scale()), Blend::Add);
    // A wear of 0.5 shows 15 of the 30 strokes. The size check keeps a wear above 1 within the
    // list.
    for (std::size_t i = 0; static_cast<float>(i) < worn * kCrackCount && i < cracks_.size(); ++i) {
        const Vec2 along = cracks_[i].to - cracks_[i].from;
        // The stroke runs along its own x axis from the crack's start. Sampling only a thin slice
        // through the middle of the picture keeps it even along its length and soft across its
        // width.
        painter.rectangle(view * Affine::from(cracks_[i].from, angleOf(along)),
                          {{0, -kCrackWidth / 2}, {glm::length(along), kCrackWidth}}, kWhite.withAlpha(0.65f),
                          {0.49f, 0}, {0.51f, 1});
    }
}

}  // namespace zorbel
