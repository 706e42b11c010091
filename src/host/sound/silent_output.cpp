/*
 * Reads a clip's length from its WAV file on the first request and remembers it; a missing file
 * counts as 0 seconds.
 */
#include "host/sound/silent_output.h"

#include "host/sound/wav_file.h"

namespace zorbel {

float SilentOutput::duration(std::string_view clip) {
    auto known = durations_.find(clip);
    if (known == durations_.end())
        known = durations_.emplace(clip, static_cast<float>(WavReader(fileOf(clip)).length()) / kSampleRate)
                    .first;
    return known->second;
}

}  // namespace zorbel
