#pragma once

#include "host/desktop/disk_files.h"
#include "host/desktop/openssl_cipher.h"
#include "host/host_options.h"
#include "platform/event_queue.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace zorbel {

/// The parts of the platform that every host provides in the same way. Make them before anything else of the
/// host, so that a data folder that cannot be used stops it before it has opened or written anything.
struct HostBasics {
    HostBasics(const HostOptions& options, Log& log) : screen(options.screen), files(options.dataDir, log) {}

    /// A platform of these and of the host's own parts; only its services are still to be filled in.
    Platform platformWith(Canvas& canvas, AudioOutput& audio, Clock& clock, Log& log) {
        return {.screen = &screen,
                .canvas = &canvas,
                .audio = &audio,
                .input = &input,
                .clock = &clock,
                .files = &files,
                .cipher = &cipher,
                .log = &log,
                .events = &events};
    }

    Screen screen;
    InputQueue input;
    DiskFiles files;
    OpenSslCipher cipher;
    EventQueue events;
};

}  // namespace zorbel
