#pragma once

#include <filesystem>

namespace zorbel {

/// The folder of the game's assets, found from where the program itself is.
std::filesystem::path assetFolder();

}  // namespace zorbel
