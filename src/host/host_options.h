#pragma once

#include <filesystem>
#include <optional>

#include "platform/clock.h"
#include "platform/screen.h"

namespace zorbel {

/// How a host is to be set up.
struct HostOptions {
    /// The persistent data folder; created when missing.
    std::filesystem::path dataDir;
    Screen screen;
    /// The network is reported unreachable.
    bool offline = false;

    /// Desktop only: the game's request for full screen is honoured.
    bool allowFullScreen = false;
    /// Desktop only: the window's size at the start. Without one it is fitted to the display.
    std::optional<Vec2> windowSize;

    /// Headless only: the local time at the start, and a file that records the mix.
    DateTime startTime{2026, 12, 20, 12, 0, 0};
    std::filesystem::path audioOut;
};

}  // namespace zorbel
