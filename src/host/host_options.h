#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/screen.h"

namespace zorbel {

/// A host's options that it cannot follow, such as a data folder that cannot be written in. It is as bad as a
/// malformed option, and its text is one line.
struct BadHostOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a host is to be set up.
struct HostOptions {
    /// The persistent data folder; created when missing. One copy of the game at a time may use it.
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
