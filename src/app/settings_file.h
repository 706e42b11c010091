#pragma once

#include <filesystem>

#include "state/settings.h"

namespace zorbel {

/// The default settings, overridden by the JSON object in a file. Throws std::runtime_error with a one-line
/// reason, which never quotes a value: some are secret.
Settings readSettingsFile(const std::filesystem::path& file);

}  // namespace zorbel
