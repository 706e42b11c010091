#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/script.h"

namespace zorbel {

/// The sound of a stroke, or of a crystal's outline, being drawn: a sizzle under a held chord.
class mirrorDrawSound final : public Script {
public:
    Ref<AudioSource> mirrorCreationBurn, mirrorCreationOrgan;

    /// Fades it out and removes it.
    void stopSoundAndDestory() { startRoutine(mirrorCreationSFXStop()); }
    /// The same, but silent from now on.
    void PauseSound();

private:
    void onStart() override;
    Routine mirrorCreationSFXPlay();
    Routine mirrorCreationSFXStop();

    /// The volumes that the two sources fade in to.
    float initialMirrorBurnVolume = 0;
    float initialMirrorOrganVolume = 0;
};

}  // namespace zorbel
