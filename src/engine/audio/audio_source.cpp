#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/world.h"

namespace zorbel {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!enabled() || !node().activeInHierarchy()) return;
    if (state_ != State::Paused) stop();
    duration_ = output().duration(clip);
    if (duration_ <= 0) return;
    state_ = State::Playing;
    voicePending_ = true;
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    silence();
}

void AudioSource::stop() {
    state_ = State::Stopped;
    position_ = 0;
    silence();
}

void AudioSource::advance(float seconds) {
    if (state_ != State::Playing) return;

    const VoiceSettings settings{volume_, pitch, loop};
    if (std::exchange(voicePending_, false)) {
        voice_ = output().start(clip, settings, position());
    } else if (voice_ != Voice::None) {
        output().adjust(voice_, settings);
    }

    position_ += seconds * pitch;
    if (position_ < duration_) return;
    if (loop) {
        position_ = std::fmod(position_, duration_);
    } else {
        // A sound card runs a little behind this clock; cutting the voice here would clip its end.
        if (voice_ != Voice::None) output().release(std::exchange(voice_, Voice::None));
        stop();
    }
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

AudioOutput& AudioSource::output() const {
    return *world().platform().audio;
}

void AudioSource::silence() {
    voicePending_ = false;
    if (voice_ != Voice::None) output().stop(std::exchange(voice_, Voice::None));
}

}  // namespace zorbel
