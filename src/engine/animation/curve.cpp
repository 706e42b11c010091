/*
 * Finds the two keys around a time and blends their values, shaped by the later key's ease.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace zorbel {
namespace {

float eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Halfway, at t = 0.5, this gives 1.05, and it comes back to 1 at the end.
        case Ease::Back: return 1 - left * left * (2.4f * left - 1.4f);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace

float Curve::at(float time) const {
    // The next key is strictly later than the time, so the division below cannot be by zero, even
    // when two keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys_.end()) return previous.value;
    const float t = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * eased(next->ease, t);
}

}  // namespace zorbel
