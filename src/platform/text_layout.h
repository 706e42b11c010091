#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace zorbel {

/// Where text sits in its box: (0, 0) is bottom-left, (1, 1) top-right. Also serves as an anchor.
namespace align {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace align

/// What happens to a line that is wider than its box.
enum class Overflow { Wrap, Shrink, Spill };

struct TextStyle {
    /// The font size, in the units of the box.
    float size = 32;
    Font font = Font::Regular;
    Vec2 alignment = align::kCenter;
    Overflow overflow = Overflow::Wrap;
    /// The distance between baselines, as a multiple of the size.
    float lineSpacing = 1.25f;
    /// Extra room after each character, as a fraction of the size.
    float tracking = 0;
};

/// ASCII text broken into lines. It points into the text it was made from.
struct TextLayout {
    struct Line {
        std::string_view text;
        float width = 0;
    };
    std::vector<Line> lines;
    /// The font size, after any shrinking.
    float size = 0;
    /// The widest line, and the height of all lines.
    Vec2 extent;
};

/// Breaks text at its line feeds, and fits it into `width` as the style says.
TextLayout layOutText(Canvas& canvas, std::string_view text, const TextStyle& style, float width);

}  // namespace zorbel
