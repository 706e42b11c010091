/*
 * Raises a node's opacity linearly once its condition has outlasted the patience, and lowers it
 * three times as fast when the condition fails.
 */
#include "flow/cue.h"

#include <algorithm>

namespace zorbel {
namespace {

constexpr float kFadeInSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

void Cue::onFrame() {
    waited_ = isDue_() ? waited_ + frameTime() : 0;
    const float change = waited_ > patience_ ? frameTime() / kFadeInSeconds : -frameTime() / kFadeOutSeconds;
    node().opacity = std::clamp(node().opacity + change, 0.0f, 1.0f);
}

}  // namespace zorbel
