#pragma once

#include <atomic>
#include <future>

#include "platform/files.h"

namespace zorbel {

class Log;

/// Leaves the writing of files to another thread, since waiting for the disk can take longer than a frame.
/// Writes keep their order, and everything else, destruction included, waits for them.
///
/// That holds only while writes succeed: the first, and each that follows a failure, is done at once, so that
/// the game learns of a disk it cannot write to. A failure in the background is logged.
class BackgroundFiles final : public Files {
public:
    BackgroundFiles(Files& disk, Log& log) : disk_(disk), log_(log) {}
    ~BackgroundFiles() override { settled(); }

    std::string folder() const override { return disk_.folder(); }
    bool exists(std::string_view name) const override { return settled().exists(name); }
    std::string read(std::string_view name) const override { return settled().read(name); }
    void write(std::string_view name, std::string_view bytes) override;
    void copy(std::string_view from, std::string_view to) override { settled().copy(from, to); }

private:
    /// The disk, once every write has ended.
    Files& settled() const;

    Files& disk_;
    Log& log_;
    std::atomic<bool> writesSucceed_ = false;
    std::future<void> lastWrite_;
};

}  // namespace zorbel
