#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio_output.h"

/// The outputs that mix with OpenAL. `folder` holds a WAV file for each clip. One may exist at a time.
namespace zorbel {

/// Plays on the default sound device, which it opens in the background. Without one it is silent.
std::unique_ptr<AudioOutput> openSpeakers(const std::filesystem::path& folder);

/// Writes the mix to a WAV file, as much of it as each frame covers. Throws std::runtime_error if it cannot.
std::unique_ptr<AudioOutput> openRecorder(const std::filesystem::path& folder,
                                          const std::filesystem::path& file);

}  // namespace zorbel
