/*
 * Adds one layer of one note to a signal. addTone settles the pitch, the span and the place
 * between left and right, then works in blocks: it moves the Oscillator to the block's end, takes
 * the envelope there, and glides the volume towards it sample by sample. The Oscillator shares the
 * caller's random source, so the order in which tones are added affects the noise and the starting
 * phases.
 */
#include "synth/tone.h"

namespace zorbel::synth {

namespace {

/// Envelopes, pitch and cut-offs are worked out once in this many frames.
constexpr long kBlock = 32;

/// The sine of an angle given in turns, to within 1e-5.
float sine(float turns) {
    // Wraps to within half a turn of 0. Adding 1024 keeps the sum positive, so that the cast
    // rounds down for moderately negative angles too: 0.75 becomes -0.25.
    float x = turns - static_cast<float>(static_cast<int>(turns + 1024.5f) - 1024);
    // Folds the angle into a quarter turn either side of 0, where the polynomial holds: 0.4 turns
    // has the same sine as 0.1.
    x = 2 * kPi * std::copysign(0.25f - std::abs(std::abs(x) - 0.25f), x);
    const float square = x * x;
    return x * (0.9999966f + square * (-0.1666483f + square * (0.0083063f - square * 0.0001836f)));
}

/// A sawtooth whose jump is rounded over two samples, which keeps its overtones from folding back.
float saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // In samples from the jump. At the jump itself the correction is a full 1, so both sides meet
    // at 0.
    const float distance = std::min(phase, 1 - phase) / step;
    return distance < 1 ? ramp - std::copysign((1 - distance) * (1 - distance), ramp) : ramp;
}

float envelope(const Layer& layer, float held, float time) {
    const float rise = ease(time / layer.attack);
    if (layer.decay <= 0) return rise * (1 - ease((time - held) / layer.release));
    const float progress = std::max(time - layer.attack, 0.0f) / layer.decay;
    // The last factor acts only in the final tenth of the decay and takes the remaining -60 dB
    // down to true silence.
    return rise * std::pow(0.001f, progress) * ease(10 * (1 - progress));
}

class Oscillator {
public:
    // A struck layer starts at phase 0, so its onset is the same each time; a held one starts
    // anywhere in its cycle.
    Oscillator(const Layer& layer, float hertz, Random& random)
        : layer_(layer), hertz_(hertz), random_(random), phase_(layer.decay > 0 ? 0 : random.unit()) {}

    /// Takes on the pitch and the colour of a moment in the note. `wobble` runs from -1 to 1.
    void moveTo(float time, float wobble) {
        // The cap stops the factor at about 1e-13, before it can sink into the denormal range on a
        // long note.
        const float unsettled = std::exp(-std::min(time / layer_.glide, 30.0f));
        const float hertz = hertz_ * std::exp2(layer_.bend * unsettled / 12 + layer_.vibrato * wobble / 1200);
        step_ = hertz / kSampleRate;
        fmTurns_ = layer_.fm * unsettled / (2 * kPi);
        if (layer_.lowpass > 0) lowpass_.tune(layer_.lowpass * std::exp2(layer_.sweep * unsettled));
        if (layer_.band > 0) band_.tune(hertz, layer_.band);
    }

    float next() {
        float sample = wave();
        phase_ += step_;
        phase_ -= static_cast<int>(phase_);
        if (layer_.band > 0) sample = band_.bandpass(sample);
        return layer_.lowpass > 0 ? lowpass_.lowpass(sample) : sample;
    }

private:
    float wave() {
        const auto phase = static_cast<float>(phase_);
        if (layer_.wave == Wave::Noise) return random_.range(-1, 1);
        if (layer_.wave == Wave::Saw) return saw(phase, step_);
        if (layer_.fm == 0) return sine(phase);
        fmPhase_ += step_ * layer_.fmRatio;
        fmPhase_ -= static_cast<int>(fmPhase_);
        return sine(phase + fmTurns_ * sine(static_cast<float>(fmPhase_)));
    }

    const Layer& layer_;
    float hertz_;
    Random& random_;
    /// In turns.
    double phase_, fmPhase_ = 0;
    float step_ = 0, fmTurns_ = 0;
    Filter lowpass_, band_;
};

}  // namespace

void addTone(Signal& signal, const Layer& layer, const Note& note, double loopSeconds, Random& random) {
    double hertz = note.hertz * layer.ratio * std::exp2(layer.detune / 1200);
    if (hertz >= kSampleRate / 2) return;
    // Rounds to a whole number of cycles per loop, so that the wave meets itself in phase: 440.3
    // Hz over 2 seconds is 880.6 cycles, which becomes 881, or 440.5 Hz.
    if (loopSeconds > 0) hertz = std::round(hertz * loopSeconds) / loopSeconds;
    Oscillator oscillator(layer, static_cast<float>(hertz), random);

    const auto held = static_cast<float>(note.length);
    const long first = toFrames(note.start);
    // Negative if the note starts beyond the signal's end, and then the loop below does not run.
    const long frames =
        std::min(toFrames(layer.decay > 0 ? layer.attack + layer.decay : held + layer.release),
                 std::ssize(signal) - first);
    // Runs from 0 to a quarter turn, so the squares of both gains add up to 1 and the power is the
    // same at each pan. The middle gives 0.707 to each side.
    const float angle = (std::clamp(note.pan + layer.pan, -1.0f, 1.0f) + 1) * kPi / 4;
    const Frame placement{std::cos(angle), std::sin(angle)};

    float volume = 0;
    for (long block = 0; block < frames; block += kBlock) {
        const float time = static_cast<float>(block + kBlock) / kSampleRate;
        const float wobble = sine(layer.rate * time);
        oscillator.moveTo(time, wobble);
        const float target =
            note.gain * layer.gain * envelope(layer, held, time) * (1 - layer.tremolo * (1 - wobble) / 2);
        const float change = (target - volume) / kBlock;
        for (long i = block; i < std::min(block + kBlock, frames); ++i) {
            volume += change;
            signal[first + i].add(placement, oscillator.next() * volume);
        }
    }
}

}  // namespace zorbel::synth
