#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "host/sound/wav_file.h"
#include "platform/audio_output.h"

namespace zorbel {

/// One sound on an OpenAL source. It is read from its file as it plays, so a minute of music takes no more
/// memory, and no longer to start, than a click.
class StreamedVoice {
public:
    /// Starts `offset` seconds in.
    StreamedVoice(const std::filesystem::path& file, const VoiceSettings& settings, float offset);
    ~StreamedVoice();
    StreamedVoice(const StreamedVoice&) = delete;
    StreamedVoice& operator=(const StreamedVoice&) = delete;

    void adjust(const VoiceSettings& settings);
    /// Ends it within a few frames; a plain cut would click.
    void fadeOut() { secondsFading_ = secondsFading_.value_or(0); }
    /// Keeps the source fed. False once there is nothing more to hear.
    bool advance(float seconds);

private:
    /// Queues the next piece of the clip in a buffer, if there is one.
    void queue(unsigned buffer, bool fadeIn = false);

    WavReader clip_;
    VoiceSettings settings_;
    /// The next frame to be read.
    long cursor_;
    std::optional<float> secondsFading_;
    unsigned source_ = 0;
    std::array<unsigned, 3> buffers_{};
};

}  // namespace zorbel
