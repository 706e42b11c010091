#pragma once

#include <vector>

#include "platform/color.h"

namespace zorbel {

/// A colour that changes from time 0 to time 1. Hue and opacity have their own keys, each in order of time.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    /// One flat colour.
    Gradient(Color color = kWhite) : Gradient(color, color) {}
    Gradient(Color start, Color end) : Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}}) {}
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
        : colors_(std::move(colors)), alphas_(std::move(alphas)) {}

    /// White, with an opacity that follows the keys.
    static Gradient fade(std::vector<AlphaKey> alphas) { return {{{kWhite, 0}}, std::move(alphas)}; }

    Color at(float time) const;

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace zorbel
