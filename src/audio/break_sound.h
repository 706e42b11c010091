#pragma once

#include "audio/effect_sound.h"

namespace zorbel {

/// One layer of the sound of a bounce. The depth at which it is placed, in tenths, is its layer number, which
/// chooses its clip, pitch, volume and delay.
class breakSound final : public EffectSound {
private:
    void onStart() override;
    void onFrame() override;
    Routine playBreakSound(float delay);

    bool iPlayedTheSound = false;
};

}  // namespace zorbel
