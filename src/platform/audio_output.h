#pragma once

#include <string_view>

namespace zorbel {

/// A sound that the output is playing. It ends by itself with its clip; orders for it are ignored from then
/// on.
enum class Voice : int { None };

/// How a voice plays. Pitch is a factor on the playback speed.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

/// Where sound goes. It only follows orders: the engine keeps every sound's position on its own clock.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The length of the named clip in seconds; 0 if there is none. Its echoes may ring on past that.
    virtual float duration(std::string_view clip) = 0;
    /// Starts a clip `offset` seconds in. Gives None when it cannot be heard just now, which is not an error.
    virtual Voice start(std::string_view clip, const VoiceSettings& settings, float offset) = 0;
    virtual void adjust(Voice voice, const VoiceSettings& settings) = 0;
    /// Silences a voice.
    virtual void stop(Voice voice) = 0;
    /// Holds every voice where it is, or lets all go on.
    virtual void setSuspended(bool suspended) = 0;
    /// Called once a frame with the real seconds that the frame covers.
    virtual void advance(float seconds) = 0;
};

}  // namespace zorbel
