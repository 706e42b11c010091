/*
 * Splits text into lines and measures them with the canvas's character advances. Each line is cut
 * at a line feed, then shortened to whole words when wrapping; shrinking happens last, because it
 * needs the widest line.
 */
#include "platform/text_layout.h"

#include <algorithm>

namespace zorbel {
namespace {

float widthOf(Canvas& canvas, std::string_view text, const TextStyle& style) {
    float width = 0;
    // Tracking counts between characters only, so the one after the last is taken off again.
    for (const char character : text) width += canvas.advance(style.font, character) + style.tracking;
    return text.empty() ? 0 : (width - style.tracking) * style.size;
}

/// The length of the longest run of whole words that fits; at least one word.
std::size_t fittingLength(Canvas& canvas, std::string_view text, const TextStyle& style, float width) {
    std::size_t fits = std::min(text.find(' '), text.size());
    while (fits < text.size()) {
        const std::size_t next = std::min(text.find(' ', fits + 1), text.size());
        if (widthOf(canvas, text.substr(0, next), style) > width) break;
        fits = next;
    }
    return fits;
}

}  // namespace

TextLayout layOutText(Canvas& canvas, std::string_view text, const TextStyle& style, float width) {
    TextLayout layout{.size = style.size};
    // The <= gives empty text, or text ending in a line feed, a final empty line. Each pass then
    // skips the one space or line feed that ended the line.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view line = text.substr(start, text.find('\n', start) - start);
        if (style.overflow == Overflow::Wrap)
            line = line.substr(0, fittingLength(canvas, line, style, width));
        layout.lines.push_back({line, widthOf(canvas, line, style)});
        layout.extent.x = std::max(layout.extent.x, layout.lines.back().width);
        start += line.size() + 1;
    }

    if (style.overflow == Overflow::Shrink && layout.extent.x > width && width > 0) {
        // One factor serves all lines: a widest line of 200 in a width of 100 halves size 32 to
        // 16.
        const float shrink = width / layout.extent.x;
        for (TextLayout::Line& line : layout.lines) line.width *= shrink;
        layout.size *= shrink;
        layout.extent.x = width;
    }
    layout.extent.y = static_cast<float>(layout.lines.size()) * layout.size * style.lineSpacing;
    return layout;
}

}  // namespace zorbel
