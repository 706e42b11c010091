#pragma once

#include "audio/effect_sound.h"

namespace zorbel {

/// The black hole's hum: two sources that swell slowly, the second a little later.
class blackHoleSFX final : public EffectSound {
public:
    void pauseBlackHoleSFX();
    void unPauseBlackHoleSFX();

private:
    void onCreate() override;
    void onStart() override;
    Routine increaseVolume1(float delay);
    Routine increaseVolume2(float delay);

    Ref<AudioSource> source1, source2;
    /// The volume that both sources swell to.
    float blackHoleSFSXInitialVolume = 0;
};

}  // namespace zorbel
