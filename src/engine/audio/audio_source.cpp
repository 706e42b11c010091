/*
 * The playing state and position are kept apart from the voice that is heard: play sets the state,
 * and advance then starts or adjusts the voice and moves the position on.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/world.h"

namespace zorbel {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Advance skips a stopped source, so a voice still ringing gets its new volume here.
    if (state_ == State::Stopped && voice_ != Voice::None) output().adjust(voice_, settings());
}

void AudioSource::play() {
    if (!enabled() || !node().activeInHierarchy()) return;
    // Stopping first rewinds and cuts a voice that still rings; a paused source keeps its
    // position.
    if (state_ != State::Paused) stop();
    duration_ = output().duration(clip);
    if (duration_ <= 0) return;
    state_ = State::Playing;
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

    // A sound that finds no voice tries again each frame, and joins in where it has got to.
    if (voice_ == Voice::None) {
        voice_ = output().start(clip, settings(), position());
    } else {
        output().adjust(voice_, settings());
    }

    position_ += seconds * pitch;
    if (position_ < duration_) return;
    // A loop carries the surplus over: 2.1 seconds into a 2 second clip becomes 0.1.
    position_ = loop ? std::fmod(position_, duration_) : 0;
    if (!loop) state_ = State::Stopped;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    if (state_ != State::Stopped) stop();
}

AudioOutput& AudioSource::output() const {
    return *world().platform().audio;
}

void AudioSource::silence() {
    if (voice_ != Voice::None) output().stop(std::exchange(voice_, Voice::None));
}

}  // namespace zorbel
