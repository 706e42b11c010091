#pragma once

#include "audio/effect_sound.h"

namespace zorbel {

/// The planet's explosion, which a panel can interrupt. Its template's source starts by itself.
class planetExplosionSFX final : public EffectSound {
public:
    void pausePlanetExplosionSFXSFX() {
        source().pause();
        iAmPaused = true;
    }

    void unPausePlanetExplosionSFXSFX() {
        if (source().isPlaying()) return;
        source().play();
        iAmPaused = false;
    }
};

}  // namespace zorbel
