#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/sound/wav_file.h"

namespace zorbel::synth {

inline constexpr float kPi = std::numbers::pi_v<float>;

/// One sample of each channel; full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;

    void add(Frame other, float gain = 1) {
        left += other.left * gain;
        right += other.right * gain;
    }
};

using Signal = std::vector<Frame>;

inline long toFrames(double seconds) {
    return std::lround(seconds * kSampleRate);
}

/// Rises smoothly from 0 to 1 as `x` does. A rise and a fall of one length add up to 1.
inline float ease(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    Filter() = default;
    explicit Filter(float hertz) { tune(hertz); }

    void tune(float hertz, float sharpness = 0.707f) {
        slope_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
        damping_ = 1 / sharpness;
        norm_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float lowpass(float input) { return step(input).low; }
    /// Its gain is 1 at the centre.
    float bandpass(float input) { return step(input).band * damping_; }
    float highpass(float input) {
        const Outputs outputs = step(input);
        return input - outputs.band * damping_ - outputs.low;
    }

private:
    struct Outputs {
        float band, low;
    };

    Outputs step(float input) {
        // The offset, far below hearing, keeps a decaying state out of the slow denormal range.
        const float band = norm_ * (bandState_ + slope_ * (input + 1e-15f - lowState_));
        const float low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {band, low};
    }

    float slope_ = 0, damping_ = 0, norm_ = 0;
    float bandState_ = 0, lowState_ = 0;
};

}  // namespace zorbel::synth
