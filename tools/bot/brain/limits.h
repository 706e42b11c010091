#pragma once

#include <cmath>

namespace zorbel::bot {

/// The bot plays at this rate, and counts time in frames.
inline constexpr int kFramesPerSecond = 60;

constexpr float secondsOf(int frames) {
    return static_cast<float>(frames) / kFramesPerSecond;
}

inline int framesOf(float seconds) {
    return static_cast<int>(std::ceil(seconds * kFramesPerSecond));
}

/// How far the bot falls short of a machine. The eyes and the finger enforce it; the brain allows for it.
struct Limits {
    /// The age of what it sees, in frames: 200 ms.
    int lag = 12;
    /// The frames of a tap or of each leg of a stroke, and those between two strokes: 100 ms.
    int beat = 6;
    /// How far the finger may land from its aim, as a share of the screen's width.
    float error = 10.0f / 1080;

    /// The limits of a player who is that many times slower and less exact.
    Limits times(float handicap) const {
        const auto slower = [&](int frames) {
            return static_cast<int>(std::ceil(static_cast<float>(frames) * handicap));
        };
        return {slower(lag), slower(beat), error * handicap};
    }
};

}  // namespace zorbel::bot
