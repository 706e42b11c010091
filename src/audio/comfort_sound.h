#pragma once

#include "audio/effect_sound.h"

namespace zorbel {

/// The chord that sounds while the Zorbel is in the comfort zone.
class comfortSFX final : public EffectSound {
public:
    /// Plays it, and fades it in from silence.
    void comfortStart();
    /// Fades it out, faster than it fades in.
    void comfortStop();
    void comfortStopAbrutly();

private:
    void onStart() override;
    Routine actuallyStartComfort(float delay);
    Routine actuallyStopComfort(float delay);

    float initialComfortVolume = 0;
};

}  // namespace zorbel
