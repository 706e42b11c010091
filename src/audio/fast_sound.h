#pragma once

#include "audio/effect_sound.h"

namespace zorbel {

/// The rush of a fast mirror. Its template's source starts by itself.
class FastSFX final : public EffectSound {
public:
    /// Fades it out.
    void stopFASTSFX();
    void pauseFASTSFX();
    /// Plays it on, and fades it back in from silence.
    void unPauseFASTSFX();

private:
    void onCreate() override { initialVolume = source().volume(); }
    Routine actuallyStopIt(float delay);
    Routine actuallyUnPauseIt(float delay);

    float initialVolume = 0;
};

}  // namespace zorbel
