/*
 * Gives effect objects a common life: onFrame destroys the node once none of its sources plays,
 * unless iAmPaused holds it, and the fades step the volume between waits.
 */
#include "audio/effect_sound.h"

#include <algorithm>

#include "state/singleton.h"

namespace zorbel {

void EffectSound::onFrame() {
    if (iAmPaused) return;
    if (std::ranges::none_of(node().findAll<AudioSource>(), &AudioSource::isPlaying)) node().destroy();
}

Routine EffectSound::fadeIn(Ref<AudioSource> faded, float target, float step, float delay) {
    while (faded->volume() < target) {
        faded->setVolume(faded->volume() + step);
        co_await seconds(delay);
    }
}

Routine EffectSound::fadeOut(float step, float delay) {
    while (source().volume() > 0) {
        source().setVolume(source().volume() - step);
        co_await seconds(delay);
    }
    // With the source stopped and the flag cleared, onFrame can remove the object.
    source().stop();
    iAmPaused = false;
}

void click_sound_prefab::onStart() {
    if (game().effectsAreOn()) source().play();
}

}  // namespace zorbel
