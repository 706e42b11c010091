#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio_output.h"

namespace zorbel {

/// Knows how long the clips are, which is all the game needs, and plays none of them.
class SilentOutput : public AudioOutput {
public:
    /// `folder` holds a WAV file for each clip.
    explicit SilentOutput(std::filesystem::path folder) : folder_(std::move(folder)) {}

    float duration(std::string_view clip) override;
    Voice start(std::string_view, const VoiceSettings&, float) override { return Voice::None; }
    void adjust(Voice, const VoiceSettings&) override {}
    void stop(Voice) override {}
    void setSuspended(bool) override {}
    void advance(float) override {}

protected:
    std::filesystem::path fileOf(std::string_view clip) const {
        return folder_ / (std::string{clip} + ".wav");
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, float, std::less<>> durations_;
};

}  // namespace zorbel
