#pragma once

#include <cstdint>
#include <filesystem>

#include "monkey/findings.h"

namespace zorbel {

/// Lets a monkey play the game for at least that many frames, or until something breaks. It plays as a row of
/// different players, well enough to get everywhere and wildly enough to trip the game up. The same seed
/// gives the same run. It keeps the saves, and a picture of any fault ("fault.png"), in `folder`.
Findings runMonkey(std::uint64_t seed, long frames, const std::filesystem::path& folder);

}  // namespace zorbel
