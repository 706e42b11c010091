#pragma once

#include "synth/dsp.h"
#include "synth/recipe.h"

namespace zorbel::synth {

/// Plays a recipe, for its length and its ring.
///
/// In a loop the ring lies under the start of the second pass. So the signal begins cleanly, and its end runs
/// without a seam into the frame one length before it.
Signal mixDown(const Recipe& recipe);

}  // namespace zorbel::synth
