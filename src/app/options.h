#pragma once

#include <cstdint>
#include <functional>

#include "host/host_options.h"
#include "state/settings.h"

namespace zorbel {

/// All that the command line decides.
struct Options {
    HostOptions host;
    Settings settings;
    std::uint64_t seed = 1;
};

/// The two programs take slightly different options.
enum class Program { Game, Driver };

/// Reads the command line and the settings file, calls `run` with them, and gives the exit status. A bad
/// option or setting gets one line on standard error and status 2, before any file is touched, and so does a
/// data folder that cannot be made or written in, before any play; a failure, status 1, such as a data folder
/// that another copy of the game is using.
int runWithOptions(Program program, int argc, char** argv, const std::function<void(const Options&)>& run);

}  // namespace zorbel
