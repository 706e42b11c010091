#pragma once

#include <filesystem>

#include "platform/files.h"

namespace zorbel {

class Log;

/// The data folder on a POSIX file system, for one copy of the game at a time.
class DiskFiles final : public Files {
public:
    /// Makes the folder if it is missing, and claims it until this is destroyed or the process ends. Throws
    /// BadHostOption when the folder cannot be made or written in, and std::runtime_error when another copy
    /// of the game has it.
    DiskFiles(std::filesystem::path folder, Log& log);
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    std::string folder() const override { return folder_.string(); }
    bool exists(std::string_view name) const override;
    std::string read(std::string_view name) const override;
    void write(std::string_view name, std::string_view bytes) override;
    void copy(std::string_view from, std::string_view to) override;

private:
    /// Has a folder's new entries reach the disk. The rename is done by then, so a failure is only told.
    void syncFolder(const std::filesystem::path& folder);

    std::filesystem::path folder_;
    Log& log_;
    /// Open for as long as the folder is claimed.
    int lock_ = -1;
    bool syncFailureTold_ = false;
};

}  // namespace zorbel
