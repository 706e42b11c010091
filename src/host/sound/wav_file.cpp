/*
 * Writes and reads one fixed WAV layout: RIFF header, format chunk, optional cue chunk, then the
 * data. Both sides copy the same structs, so changing one alters what is written and what is
 * accepted. The writer puts its header down again after each append, while the reader checks it
 * once, in its constructor, and then seeks straight to the frames asked for.
 */
#include "host/sound/wav_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace zorbel {

namespace {

static_assert(std::endian::native == std::endian::little,
              "chunks and samples are copied as they lie in memory");

constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);

using Tag = std::array<char, 4>;
constexpr Tag kRiff{'R', 'I', 'F', 'F'}, kWave{'W', 'A', 'V', 'E'}, kFormat{'f', 'm', 't', ' '},
    kCue{'c', 'u', 'e', ' '}, kData{'d', 'a', 't', 'a'};

struct ChunkHeader {
    Tag tag;
    std::uint32_t bytes;
};

struct Format {
    std::uint16_t encoding = 1;
    std::uint16_t channels = kChannels;
    std::uint32_t sampleRate = kSampleRate;
    std::uint32_t bytesPerSecond = kSampleRate * kFrameBytes;
    std::uint16_t bytesPerFrame = kFrameBytes;
    std::uint16_t bitsPerSample = 16;

    bool operator==(const Format&) const = default;
};

struct SingleCue {
    std::uint32_t count = 1;
    std::uint32_t id = 1;
    std::uint32_t position = 0;
    Tag chunk = kData;
    std::uint32_t chunkStart = 0;
    std::uint32_t blockStart = 0;
    std::uint32_t frame = 0;
};

template <class T>
void put(std::ostream& file, const T& value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Zeroed first, so a file that is missing or has ended yields zeros, which match none of the tags
// the reader checks for.
template <class T>
T take(std::istream& file) {
    T value{};
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, std::optional<long> cue)
    : path_(path), file_(path, std::ios::binary), cue_(cue) {
    writeHeader();
}

void WavWriter::append(std::span<const float> samples) {
    std::vector<std::int16_t> encoded(samples.size());
    std::ranges::transform(samples, encoded.begin(), [](float sample) {
        // 1 becomes 32767 and -1 becomes -32767; anything louder is clamped to these, since it
        // would not fit in 16 bits.
        return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    const std::size_t bytes = std::span{encoded}.size_bytes();
    // The last header write left the position just before the samples, so without this seek new
    // ones would overwrite the old.
    file_.seekp(0, std::ios::end).write(reinterpret_cast<const char*>(encoded.data()), bytes);
    dataBytes_ += bytes;
    writeHeader();
}

void WavWriter::writeHeader() {
    // The RIFF size leaves out its own 8 bytes: 4 + 2 * 8 + 16 = 36 without a cue, and 8 + 28
    // more, so 72, with one.
    const std::uint32_t headerBytes = sizeof kWave + 2 * sizeof(ChunkHeader) + sizeof(Format) +
                                      (cue_ ? sizeof(ChunkHeader) + sizeof(SingleCue) : 0);
    file_.seekp(0);
    put(file_, ChunkHeader{kRiff, headerBytes + dataBytes_});
    put(file_, kWave);
    put(file_, ChunkHeader{kFormat, sizeof(Format)});
    put(file_, Format{});
    if (cue_) {
        const auto frame = static_cast<std::uint32_t>(*cue_);
        put(file_, ChunkHeader{kCue, sizeof(SingleCue)});
        put(file_, SingleCue{.position = frame, .frame = frame});
    }
    put(file_, ChunkHeader{kData, dataBytes_});
    // A failed stream stays failed, so this one check also catches a file that could not be
    // opened.
    if (!file_.flush()) throw std::runtime_error("cannot write " + path_.string());
}

WavReader::WavReader(const std::filesystem::path& path) {
    // Each read after the header fills a voice's buffer at once, so a buffer of the stream's own would only
    // copy it, and take memory for each of the dozens of voices that can play together.
    file_.rdbuf()->pubsetbuf(nullptr, 0);
    file_.open(path, std::ios::binary);
    if (take<ChunkHeader>(file_).tag != kRiff || take<Tag>(file_) != kWave) return;
    if (take<ChunkHeader>(file_).tag != kFormat || take<Format>(file_) != Format{}) return;

    std::optional<long> cue;
    auto chunk = take<ChunkHeader>(file_);
    if (chunk.tag == kCue) {
        cue = take<SingleCue>(file_).frame;
        chunk = take<ChunkHeader>(file_);
    }
    if (chunk.tag != kData) return;
    dataStart_ = file_.tellg();
    frames_ = chunk.bytes / kFrameBytes;
    // A cue beyond the data is cut back to it. Of 1000 frames, a cue at 800 gives a length of 800,
    // and no cue gives 1000.
    length_ = std::min(cue.value_or(frames_), frames_);
}

bool WavReader::read(long first, std::span<std::int16_t> samples) {
    file_.seekg(dataStart_ + first * kFrameBytes);
    return file_.read(reinterpret_cast<char*>(samples.data()), samples.size_bytes()).good();
}

}  // namespace zorbel
