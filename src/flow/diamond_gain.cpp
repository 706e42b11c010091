/*
 * Turns a level's reflections into whole diamonds, rounding up at each stage.
 */
#include "flow/diamond_gain.h"

#include <cmath>

namespace zorbel {
namespace {

int roundedUp(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

int reflectionBlocks(int reflections) {
    return roundedUp(static_cast<float>(reflections) / 10);
}

int diamondGain(int reflections, int speedChange, int multiplier) {
    // The first division drops the remainder: a change of 27 counts as 2 and gives 1.2. With 25
    // reflections, so 3 blocks, and multiplier 2, that makes 7.2, paid as 8.
    const float multiplicationFactor = static_cast<float>(std::abs(speedChange) / 10) / 10 + 1;
    return roundedUp(multiplicationFactor * static_cast<float>(multiplier) *
                     static_cast<float>(reflectionBlocks(reflections)));
}

int keepPlayingBonus(int gain) {
    return roundedUp(static_cast<float>(gain * 0.2));
}

}  // namespace zorbel
