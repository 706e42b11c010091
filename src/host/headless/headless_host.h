#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host_options.h"
#include "platform/color.h"
#include "platform/platform.h"

namespace zorbel {

class LocalServices;

/// The platform without a window, a clock or a sound card. Time passes only when it is told to.
class HeadlessHost {
public:
    /// With `echoLog` the log goes to standard error; without, it is kept for `logLines`.
    HeadlessHost(const HostOptions& options, bool echoLog);
    ~HeadlessHost();

    /// A test may swap members before it starts a game on it.
    Platform& platform();
    LocalServices& services();
    std::vector<std::string>& logLines();

    /// Moves the calendar on.
    void passTime(double seconds);
    /// Writes what was last drawn as a PNG file; throws std::runtime_error if it cannot.
    void savePicture(const std::filesystem::path& file);
    /// The colour last drawn at a logical pixel.
    Color colorAt(Vec2 pixel);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zorbel
