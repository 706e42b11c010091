#include "synth/room.h"

#include <array>

namespace zorbel::synth {

namespace {

class Delay {
public:
    explicit Delay(long frames) : samples_(frames) {}

    long frames() const { return std::ssize(samples_); }
    /// The sample that was pushed `frames` pushes ago.
    float oldest() const { return samples_[at_]; }
    void push(float sample) {
        samples_[at_] = sample;
        if (++at_ == samples_.size()) at_ = 0;
    }

    /// Uses the delay as an all-pass filter, which smears a sound in time and keeps its colour.
    float diffuse(float input) {
        constexpr float kFeedback = 0.62f;
        const float delayed = oldest();
        const float fed = input + kFeedback * delayed;
        push(fed);
        return delayed - kFeedback * fed;
    }

private:
    std::vector<float> samples_;
    std::size_t at_ = 0;
};

/// One channel's way into the reverb: no rumble, a short wait, and no sharp edges.
struct Entrance {
    std::array<Delay, 4> diffusers;
    Delay wait{toFrames(0.018)};
    Filter rumble{170};

    float pass(float sample) {
        const float waited = wait.oldest();
        wait.push(rumble.highpass(sample));
        sample = waited;
        for (Delay& diffuser : diffusers) sample = diffuser.diffuse(sample);
        return sample;
    }
};

/// Prime lengths in frames, so that the lines' repeats never line up.
constexpr std::array<long, 16> kLineFrames{1277, 1499, 1709, 1931, 2153, 2381, 2633, 2897,
                                           3163, 3449, 3761, 4091, 4447, 4813, 5209, 5647};
using Taps = std::array<float, kLineFrames.size()>;

/// Mixes every tap into every other and keeps their energy: a Hadamard transform.
void stir(Taps& taps) {
    for (std::size_t half = 1; half < taps.size(); half *= 2) {
        for (std::size_t i = 0; i < taps.size(); ++i) {
            if (i & half) continue;
            const float sum = taps[i] + taps[i + half];
            taps[i + half] = taps[i] - taps[i + half];
            taps[i] = sum;
        }
    }
    for (float& tap : taps) tap /= 4;
}

}  // namespace

void addReverb(Signal& mix, const Signal& send, float seconds) {
    // The share of a step that the walls follow; less than 1 makes the treble die first.
    constexpr float kBrightness = 0.62f;
    constexpr float kReturn = 0.3f;

    Entrance left{{Delay{151}, Delay{233}, Delay{389}, Delay{587}}};
    Entrance right{{Delay{163}, Delay{251}, Delay{367}, Delay{613}}};
    std::vector<Delay> lines(kLineFrames.begin(), kLineFrames.end());
    Taps losses, dulled{};
    for (std::size_t i = 0; i < lines.size(); ++i)
        losses[i] = std::pow(0.001f, static_cast<float>(lines[i].frames()) / (seconds * kSampleRate));

    for (std::size_t frame = 0; frame < mix.size(); ++frame) {
        const std::array<float, 2> input{left.pass(send[frame].left), right.pass(send[frame].right)};
        std::array<float, 2> output{};
        Taps taps;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            dulled[i] += kBrightness * (lines[i].oldest() - dulled[i]);
            taps[i] = dulled[i] * losses[i];
            output[i / 2 % 2] += i % 3 ? taps[i] : -taps[i];
        }
        stir(taps);
        // The offset keeps the dying lines out of the slow denormal range.
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i].push(taps[i] + input[i % 2] + 1e-15f);
        mix[frame].add({output[0], output[1]}, kReturn);
    }
}

Signal echoesOf(const Signal& send, float seconds) {
    constexpr float kFeedback = 0.55f;

    Delay left(toFrames(seconds)), right(toFrames(seconds));
    Filter duller(3200);
    Signal echoes;
    echoes.reserve(send.size());
    for (const Frame& frame : send) {
        const Frame echo{left.oldest(), right.oldest()};
        left.push(duller.lowpass((frame.left + frame.right) / 2 + kFeedback * echo.right));
        right.push(kFeedback * echo.left);
        echoes.push_back(echo);
    }
    return echoes;
}

}  // namespace zorbel::synth
