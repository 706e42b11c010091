#pragma once

#include <string>

namespace zorbel {

/// The keys, ids and addresses of a build. Each can be overridden by name in the settings file.
struct Settings {
    /// The save cipher's key, 32 characters, and vector, 16. They are never logged.
    std::string saveKey = "zorbel-travels-light-0123456789!";
    std::string saveIv = "mirror,mirror...";
    /// Without a trailing slash.
    std::string gameWebSiteRootPage = "https://zorbel.example";
};

}  // namespace zorbel
