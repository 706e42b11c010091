#pragma once

#include <string_view>

namespace zorbel {

/// Red, green, blue and opacity, each from 0 to 1 and not premultiplied. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static constexpr Color hex(std::string_view text) {
        const auto digit = [&](std::size_t i) {
            return text[i] <= '9' ? text[i] - '0' : (text[i] | 32) - 'a' + 10;
        };
        const auto channel = [&](std::size_t i) {
            return static_cast<float>(digit(i) * 16 + digit(i + 1)) / 255;
        };
        return {channel(1), channel(3), channel(5), text.size() >= 9 ? channel(7) : 1};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The colour with its opacity multiplied by `factor`.
    constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// The colour a fraction `t` of the way from `from` to `to`.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace zorbel
