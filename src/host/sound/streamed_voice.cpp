#include "host/sound/streamed_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace zorbel {

namespace {

/// The three buffers together hold 70 ms, which outlasts a slow frame.
constexpr long kBufferFrames = 1024;
/// A voice that starts in the middle of its clip rises over this many frames.
constexpr long kFadeInFrames = 256;
constexpr float kFadeOutSeconds = 0.07f;
/// The mixer hears of a new gain only at its next turn.
constexpr float kMixerLagSeconds = 0.05f;

int sourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

StreamedVoice::StreamedVoice(const std::filesystem::path& file, const VoiceSettings& settings, float offset)
    : clip_(file), cursor_(std::lround(offset * kSampleRate)) {
    alGenSources(1, &source_);
    alGenBuffers(buffers_.size(), buffers_.data());
    // The clips are finished stereo: no virtual speakers, and the best resampler, which is listed last.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    adjust(settings);
    for (const ALuint buffer : buffers_) queue(buffer, offset > 0 && buffer == buffers_.front());
    alSourcePlay(source_);
}

StreamedVoice::~StreamedVoice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
}

void StreamedVoice::adjust(const VoiceSettings& settings) {
    settings_ = settings;
    const float fade = std::max(1 - secondsFading_.value_or(0) / kFadeOutSeconds, 0.0f);
    alSourcef(source_, AL_GAIN, settings.gain * fade);
    alSourcef(source_, AL_PITCH, settings.pitch);
}

bool StreamedVoice::advance(float seconds) {
    if (secondsFading_) {
        if (*secondsFading_ > kFadeOutSeconds + kMixerLagSeconds) return false;
        *secondsFading_ += seconds;
        adjust(settings_);
    }

    // Read first: a source that runs dry after this is found at the next turn, with all its buffers spent.
    const bool ranDry = sourceValue(source_, AL_SOURCE_STATE) != AL_PLAYING;
    for (int spent = sourceValue(source_, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    if (sourceValue(source_, AL_BUFFERS_QUEUED) == 0) return false;
    if (ranDry) alSourcePlay(source_);
    return true;
}

void StreamedVoice::queue(unsigned buffer, bool fadeIn) {
    // What a loop's file holds past its length is the start of the second pass, with the first ringing under
    // it.
    if (settings_.loop && cursor_ >= clip_.frames()) cursor_ -= clip_.length();
    const long frames = std::min(kBufferFrames, clip_.frames() - cursor_);
    if (frames <= 0) return;

    std::array<std::int16_t, kBufferFrames * kChannels> storage;
    const std::span samples = std::span{storage}.first(frames * kChannels);
    if (!clip_.read(cursor_, samples)) return;
    cursor_ += frames;
    for (long i = 0; fadeIn && i < std::min(frames, kFadeInFrames) * kChannels; ++i)
        samples[i] = static_cast<std::int16_t>(samples[i] * (i / kChannels) / kFadeInFrames);

    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), samples.size_bytes(), kSampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace zorbel
