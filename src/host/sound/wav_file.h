#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

/// Our sound files are WAVs of 16-bit stereo frames. A clip may ring on past its length: a cue point then
/// marks the frame at which it counts as over.
namespace zorbel {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Writes a sound file, which is complete after every call. Failures are thrown as std::runtime_error.
class WavWriter {
public:
    /// `cue` is the clip's length in frames, if it rings on past that.
    explicit WavWriter(const std::filesystem::path& path, std::optional<long> cue = {});

    /// Adds samples from -1 to 1, left and right in turn.
    void append(std::span<const float> samples);

private:
    void writeHeader();

    std::filesystem::path path_;
    std::ofstream file_;
    std::optional<long> cue_;
    std::uint32_t dataBytes_ = 0;
};

/// Reads a sound file piece by piece. One that is missing or not ours has no frames.
class WavReader {
public:
    explicit WavReader(const std::filesystem::path& path);

    long frames() const { return frames_; }
    /// The frames up to the cue point, or all of them.
    long length() const { return length_; }
    /// Fills `samples` from the frame `first` on. False if the file cannot be read that far.
    bool read(long first, std::span<std::int16_t> samples);

private:
    std::ifstream file_;
    std::streamoff dataStart_ = 0;
    long frames_ = 0;
    long length_ = 0;
};

}  // namespace zorbel
