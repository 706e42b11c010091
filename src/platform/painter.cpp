/*
 * Builds shapes as vertices and indices in two shared lists, which flush() hands to the canvas in
 * one draw call. Pictures, boxes and text first call use(), which flushes when the texture or
 * blending changes, so neighbours with the same state share a batch. Boxes mostly go through
 * contours(), which stitches rings of points together so that colours can fade across an edge;
 * pictures and glyphs go through rectangle() and quad(). The last batch stays in the lists until
 * flush() is called.
 */
#include "platform/painter.h"

#include <algorithm>

namespace zorbel {
namespace {

/// Below this opacity paint cannot change an 8-bit pixel.
constexpr float kInvisible = 1.0f / 512;
/// The height of capitals as a fraction of the font size; lines are centred on it.
constexpr float kCapHeight = 0.7f;

/// Small text is rendered at its exact size. Large text shares sizes, so that scaling it stays cheap.
int glyphPixels(float size) {
    // Rounds up to the step: 50 becomes 52 and 100 becomes 112. The upper bound of 256 is itself a
    // multiple of 16, so rounding cannot exceed it.
    const int pixels = std::clamp(static_cast<int>(std::lround(size)), 4, 256);
    const int step = pixels <= 48 ? 1 : pixels <= 96 ? 4 : 16;
    return (pixels + step - 1) / step * step;
}

}  // namespace

void Painter::picture(std::string_view name, const Affine& toScreen, const Rect& rect, Color color,
                      Blend blend, const Rect& crop) {
    if (color.a < kInvisible || rect.empty() || crop.empty()) return;
    // The canvas is given the width the whole picture would have on screen: a rect 100 wide at
    // scale 2, showing half the picture's width, asks for 400. An empty crop has already returned,
    // so the division is sound.
    const Texture texture = canvas_.picture(name, rect.size.x / crop.size.x * toScreen.scale());
    if (texture == Texture::None) return;
    use(texture, blend);
    // Crop runs upwards from the bottom while texture coordinates run downwards from the top,
    // hence the 1 minus.
    rectangle(toScreen, rect, color, {crop.left(), 1 - crop.top()}, {crop.right(), 1 - crop.bottom()});
}

void Painter::box(const BoxStyle& style, const Affine& toScreen, const Rect& rect, Color tint) {
    // A scale of zero must return here, because the edge width below divides by it.
    if (tint.a < kInvisible || rect.empty() || toScreen.scale() == 0) return;
    use(Texture::None, Blend::Cover);
    const float half = 0.5f / (toScreen.scale() * canvas_.pixelRatio());  // edges fade over one real pixel
    const float radius = style.cornerRadius;
    const auto flat = [](float offset, Color color) { return Contour{offset, color, color}; };

    // The halo is drawn first, so that fill and border lie over it. Its rings start at the edge
    // and are not filled, which keeps it from showing through the middle of a translucent box.
    if (style.glowWidth > 0) {
        const Color glow = style.glow * tint;
        contours({flat(0, glow), flat(style.glowWidth * 0.25f, glow.faded(0.45f)),
                  flat(style.glowWidth * 0.6f, glow.faded(0.12f)), flat(style.glowWidth, glow.faded(0))},
                 false, radius, toScreen, rect);
    }

    const Color top = style.fill * tint;
    const Color bottom = style.fillBottom.value_or(style.fill) * tint;
    if (radius == 0 && top == bottom) {
        if (top.a >= kInvisible) rectangle(toScreen, rect, top);
    } else if (std::max(top.a, bottom.a) >= kInvisible) {
        // The solid colour ends half a pixel inside the edge and fades to nothing half a pixel
        // outside it.
        contours({{-half, top, bottom}, {half, top.faded(0), bottom.faded(0)}}, true, radius, toScreen, rect);
    }

    if (style.borderWidth > 0) {
        // A border thinner than a real pixel is drawn one pixel wide and fainter instead: 0.25
        // units where a pixel is 1 unit gives width 1 at a quarter of the strength.
        const float width = std::max(style.borderWidth, 2 * half);
        const Color border = (style.border * tint).faded(style.borderWidth / width);
        contours({flat(-width - half, border.faded(0)), flat(-width + half, border), flat(-half, border),
                  flat(half, border.faded(0))},
                 false, radius, toScreen, rect);
    }
}

void Painter::contours(std::initializer_list<Contour> rings, bool filled, float cornerRadius,
                       const Affine& toScreen, const Rect& rect) {
    constexpr std::array<Vec2, 4> kQuadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Vec2 halfSize = rect.size * 0.5f;
    const float radius = std::min({cornerRadius, halfSize.x, halfSize.y});
    // Segments per corner grow with the square root of the radius on screen: 25 gives 6 segments,
    // so 28 points a ring. Every ring must have the same count for the stitching below.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius * toScreen.scale()) * 1.2f), 2, 12);
    const int count = 4 * (steps + 1);
    const int first = static_cast<int>(vertices_.size());

    for (const Contour& ring : rings) {
        const float ringRadius = std::max(radius + ring.offset, 0.0f);
        // While the ring's radius is positive, the corner centre stays put and only the radius
        // changes. Once it reaches zero the corner itself moves inwards: with radius 4 and offset
        // -6, a half size of 50 gives a sharp corner at 44. The outer max stops opposite corners
        // from crossing.
        const Vec2 cornerCenter = glm::max(halfSize + ring.offset - ringRadius, Vec2{});
        for (int i = 0; i < count; ++i) {
            const int corner = i / (steps + 1);
            // Each corner includes both of its end angles, so neighbouring corners share an angle
            // but not a centre; the gap between those two points is the straight side.
            const float angle =
                90 * (static_cast<float>(corner) + static_cast<float>(i % (steps + 1)) / steps);
            const Vec2 point = cornerCenter * kQuadrants[corner] + directionOf(angle) * ringRadius;
            const float height = glm::clamp(point.y / rect.size.y + 0.5f, 0.0f, 1.0f);
            vertices_.push_back({toScreen(rect.center() + point), mix(ring.bottom, ring.top, height), {}});
        }
    }

    // A fan from the first point fills the first ring, so callers must list the innermost ring
    // first.
    for (int i = 2; filled && i < count; ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    // Joins each ring to the next with two triangles per segment; the modulo closes the loop. The
    // bound relies on these rings being the last vertices in the list.
    for (int inner = first; inner + count < static_cast<int>(vertices_.size()); inner += count) {
        for (int i = 0; i < count; ++i) {
            const int a = inner + i, b = inner + (i + 1) % count;
            indices_.insert(indices_.end(), {a, b, b + count, a, b + count, a + count});
        }
    }
}

void Painter::text(std::string_view text, const TextStyle& style, const Affine& toScreen, const Rect& rect,
                   Color color) {
    const float ratio = canvas_.pixelRatio();
    const float pixelsPerUnit = toScreen.scale() * ratio;
    if (color.a < kInvisible || text.empty() || style.size * pixelsPerUnit < 1) return;

    const TextLayout layout = layOutText(canvas_, text, style, rect.size.x);
    const int pixels = glyphPixels(layout.size * pixelsPerUnit);
    const float unitsPerGlyphPixel = layout.size / static_cast<float>(pixels);

    // Upright text at the size it was rendered for lands on whole pixels, which keeps it crisp.
    const bool crisp = toScreen.x.y == 0 && toScreen.y.x == 0 && toScreen.x.x == toScreen.y.y &&
                       std::abs(layout.size * pixelsPerUnit - static_cast<float>(pixels)) <= 0.5f;
    // Crisp glyphs map one glyph pixel to one real pixel. Otherwise the glyph is scaled to the
    // wanted size, so one rendered at 52 for a size of 50 shrinks by 50/52.
    Affine glyphToScreen = crisp ? Affine::from({}, 0, Vec2{1 / ratio})
                                 : toScreen * Affine::from({}, 0, Vec2{unitsPerGlyphPixel});

    const float lineHeight = layout.size * style.lineSpacing;
    const float top = rect.bottom() + layout.extent.y + (rect.size.y - layout.extent.y) * style.alignment.y;
    // The pen holds the baseline. With size 32 and line height 40 it starts 31.2 below the top, so
    // capitals 22.4 high are centred in the line.
    Vec2 pen{0, top - (lineHeight + layout.size * kCapHeight) * 0.5f};
    for (const TextLayout::Line& line : layout.lines) {
        pen.x = rect.left() + (rect.size.x - line.width) * style.alignment.x;
        for (const char character : line.text) {
            const Glyph glyph = canvas_.glyphNear(style.font, character, pixels);
            if (glyph.texture != Texture::None) {
                // Only the drawn origin is rounded. The pen keeps its exact position, so rounding
                // errors do not add up along a line.
                glyphToScreen.origin = crisp ? glm::round(toScreen(pen) * ratio) / ratio : toScreen(pen);
                use(glyph.texture, Blend::Cover);
                rectangle(glyphToScreen, glyph.box, color, glyph.uvTopLeft, glyph.uvBottomRight);
            }
            pen.x += (canvas_.advance(style.font, character) + style.tracking) * layout.size;
        }
        pen.y -= lineHeight;
    }
}

void Painter::use(Texture texture, Blend blend) {
    if (texture == texture_ && blend == blend_) return;
    flush();
    texture_ = texture;
    blend_ = blend;
}

void Painter::quad(const std::array<Vertex, 4>& corners) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::rectangle(const Affine& toScreen, const Rect& rect, Color color, Vec2 uvTopLeft,
                        Vec2 uvBottomRight) {
    quad({{{toScreen({rect.left(), rect.top()}), color, uvTopLeft},
           {toScreen({rect.right(), rect.top()}), color, {uvBottomRight.x, uvTopLeft.y}},
           {toScreen({rect.right(), rect.bottom()}), color, uvBottomRight},
           {toScreen({rect.left(), rect.bottom()}), color, {uvTopLeft.x, uvBottomRight.y}}}});
}

void Painter::setClip(std::optional<Rect> clip) {
    // Shapes already gathered belong to the old clip and must be drawn before it changes.
    flush();
    canvas_.setClip(clip);
}

void Painter::flush() {
    if (!indices_.empty()) canvas_.drawTriangles(texture_, blend_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace zorbel
