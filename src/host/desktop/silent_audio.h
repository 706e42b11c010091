/*
 * Works out a clip's length from the header of its WAV file, and ignores every request to play.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "host/desktop/asset_folder.h"
#include "platform/audio_output.h"

namespace zorbel {

/// An output that knows the clips' lengths and plays nothing.
class SilentAudio final : public AudioOutput {
public:
    float duration(std::string_view clip) override {
        std::ifstream file{assetFolder() / "sounds" / (std::string{clip} + ".wav"), std::ios::binary};
        // Stays zero when the file cannot be read, so the length is then 0.
        std::uint32_t header[11]{};
        file.read(reinterpret_cast<char*>(header), sizeof header);
        // Data bytes over bytes a second, for a header of 44 bytes: 44100 / 88200 gives 0.5
        // seconds.
        return header[7] ? static_cast<float>(header[10]) / static_cast<float>(header[7]) : 0;
    }
    Voice start(std::string_view, const VoiceSettings&, float) override { return Voice::None; }
    void adjust(Voice, const VoiceSettings&) override {}
    void stop(Voice) override {}
    void release(Voice) override {}
    void setSuspended(bool) override {}
    void advance(float) override {}
};

}  // namespace zorbel
