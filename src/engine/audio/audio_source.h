#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/audio_output.h"

namespace zorbel {

/// Plays one clip. Its position and playing flag run on the engine's real clock, so it behaves the
/// same with a sound card, a file or nothing behind it. The time scale does not stop it.
class AudioSource final : public Component {
public:
    AudioSource() : Component(listOf<AudioSource>()) {}

    /// The clip's resource path, such as "breakSound/break_1".
    std::string clip;
    /// A factor on the playback speed.
    float pitch = 1;
    bool loop = false;
    /// It starts by itself whenever it becomes live.
    bool playOnEnable = false;

    float volume() const { return volume_; }
    /// Keeps the volume within 0 to 1.
    void setVolume(float volume);

    /// Resumes a paused source, and starts any other from the beginning.
    void play();
    void pause();
    void stop();
    /// False while paused.
    bool isPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip.
    float position() const { return static_cast<float>(position_); }

    /// Lets real seconds pass; for the engine.
    void advance(float seconds);

private:
    enum class State { Stopped, Playing, Paused };

    void onEnable() override;
    void onDisable() override;
    AudioOutput& output() const;
    VoiceSettings settings() const { return {volume_, pitch, loop}; }
    void silence();

    State state_ = State::Stopped;
    float volume_ = 1;
    double position_ = 0;
    float duration_ = 0;
    /// It starts when the frame's hooks are over, with the volume and pitch they leave. When the clip ends by
    /// itself the voice rings on, and still follows the volume and a stop.
    Voice voice_ = Voice::None;
};

}  // namespace zorbel
