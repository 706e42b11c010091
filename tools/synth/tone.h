#pragma once

#include "engine/scene/random.h"
#include "synth/dsp.h"
#include "synth/recipe.h"

namespace zorbel::synth {

/// Adds one layer of one note to a signal, as far as the signal reaches.
///
/// With a `loopSeconds` above 0 the pitch is nudged to a whole number of cycles per loop, so that a held note
/// meets its next pass in phase.
void addTone(Signal& signal, const Layer& layer, const Note& note, double loopSeconds, Random& random);

}  // namespace zorbel::synth
