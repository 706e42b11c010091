#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/script.h"

namespace zorbel {

/// An effect object. It removes itself once all its sources are silent, unless it is paused.
class EffectSound : public Script {
protected:
    void onFrame() override;
    /// Its first source.
    AudioSource& source() const { return node().get<AudioSource>(); }
    /// Raises a source's volume by `step` now and every `delay` game seconds, until it has reached `target`.
    static Routine fadeIn(Ref<AudioSource> faded, float target, float step, float delay);
    /// Lowers its first source's volume in the same way to silence, then lets the object go.
    Routine fadeOut(float step, float delay);

    /// Keeps the silent object alive.
    bool iAmPaused = false;
};

// The effects that play once. Their templates' sources start by themselves.
class scaleSFXPrefab final : public EffectSound {};
class badVibesSFX final : public EffectSound {};
class forbiddenSFXPrefab final : public EffectSound {};
class slowSFXPrefab final : public EffectSound {};

/// A button's click. It is made whatever the settings say, so it consults them itself.
class click_sound_prefab final : public EffectSound {
private:
    void onStart() override;
};

}  // namespace zorbel
