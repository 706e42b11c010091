#pragma once

#include "synth/dsp.h"

namespace zorbel::synth {

/// Adds to `mix` the stereo reverberation of `send`, which falls by 60 dB in `seconds`.
void addReverb(Signal& mix, const Signal& send, float seconds);

/// The echoes of `send`, `seconds` apart. They alternate between left and right, and grow duller.
Signal echoesOf(const Signal& send, float seconds);

}  // namespace zorbel::synth
