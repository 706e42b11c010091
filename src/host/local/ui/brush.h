#pragma once

#include <string>
#include <string_view>

#include "platform/painter.h"
#include "platform/system_ui.h"

namespace zorbel {

/// The colours of what the platform shows. They echo the game's own.
namespace palette {
inline constexpr Color kNightTop = Color::hex("#0A1030");
inline constexpr Color kNightBottom = Color::hex("#04061A");
inline constexpr Color kGlassTop = Color::hex("#1A2354F0");
inline constexpr Color kGlassBottom = Color::hex("#0B1030F5");
inline constexpr Color kText = Color::hex("#EEF3FF");
inline constexpr Color kQuietText = Color::hex("#9DAAD6");
inline constexpr Color kCyan = Color::hex("#5FD8FF");
inline constexpr Color kGold = Color::hex("#FFD75E");
inline constexpr Color kPurple = Color::hex("#B77BFF");
inline constexpr Color kGreen = Color::hex("#58EE9A");
inline constexpr Color kBlue = Color::hex("#4C8DFF");
inline constexpr Color kRed = Color::hex("#FF5F6B");
}  // namespace palette

/// A text in its place, which is both drawn and listed among the screen's items.
struct Caption {
    std::string name;
    std::string text;
    Rect rect;
    TextStyle style;
    Color color = palette::kText;

    /// The caption as a screen reader finds it.
    UiItem item(const Affine& toScreen) const { return {name, text, toScreen.bounds(rect)}; }
};

/// The style of one line, which shrinks rather than wraps.
constexpr TextStyle oneLine(float size, Font font = Font::Regular, Vec2 alignment = align::kCenter,
                            float tracking = 0) {
    return {.size = size,
            .font = font,
            .alignment = alignment,
            .overflow = Overflow::Shrink,
            .tracking = tracking};
}

/// Paints the few shapes that the platform's screens are made of, in a screen's own units and at its opacity.
class Brush {
public:
    Brush(Painter& painter, const Affine& toScreen, float opacity = 1)
        : painter_(painter), toScreen_(toScreen), tint_(kWhite.withAlpha(opacity)) {}

    void box(const BoxStyle& style, const Rect& rect) const;
    /// A rounded pane of dark glass with a rim of the given colour.
    void glass(const Rect& rect, float cornerRadius, Color rim = palette::kCyan.faded(0.25f)) const;
    /// A square picture, `size` wide.
    void picture(std::string_view name, Vec2 center, float size, Color color = kWhite) const;
    void caption(const Caption& caption) const;

    /// A soft round light.
    void glow(Vec2 center, float radius, Color color) const;
    /// A star's four rays.
    void glint(Vec2 center, float radius, Color color) const;
    /// A Zorbel: a white-hot core of the given radius in a coloured corona.
    void orb(Vec2 center, float radius, Color color) const;
    /// A line with round ends.
    void stroke(Vec2 from, Vec2 to, float width, Color color) const;
    /// A thread of light.
    void beam(Vec2 from, Vec2 to, Color color) const;
    /// The share `part` of a circle, clockwise from its top.
    void arc(Vec2 center, float radius, float part, float width, Color color) const;
    /// Fills `area` with deep space, whose stars twinkle as `seconds` pass.
    void space(const Rect& area, float seconds) const;

private:
    void light(std::string_view name, Vec2 center, float radius, Color color) const;
    /// Draws a box, `width` thick, along the segment between two points.
    void boxAlong(const BoxStyle& style, Vec2 from, Vec2 to, float width) const;

    Painter& painter_;
    Affine toScreen_;
    Color tint_;
};

/// A number from 0 to 1 that looks random and depends only on `index`.
float scatter(int index);

}  // namespace zorbel
