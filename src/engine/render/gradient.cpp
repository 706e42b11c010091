/*
 * Samples colour and opacity separately and then joins them, so their keys need not share times.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace zorbel {
namespace {

template <class Key, class Blend>
auto sample(const std::vector<Key>& keys, float time, Blend blend) {
    // The first key later than `time`. Before the first key or after the last, both ends are that
    // one key. The list must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    const Key& to = next == keys.end() ? from : *next;
    // Keys at 0 and 0.5 give 0.5 at time 0.25; equal times give 0 instead of a division by zero.
    return blend(from, to, to.time > from.time ? (time - from.time) / (to.time - from.time) : 0);
}

}  // namespace

Color Gradient::at(float time) const {
    const Color color =
        sample(colors_, time, [](auto& a, auto& b, float t) { return mix(a.color, b.color, t); });
    return color.withAlpha(
        sample(alphas_, time, [](auto& a, auto& b, float t) { return a.alpha + (b.alpha - a.alpha) * t; }));
}

}  // namespace zorbel
