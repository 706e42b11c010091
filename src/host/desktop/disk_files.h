#pragma once

#include <filesystem>

#include "platform/files.h"

namespace zorbel {

class Log;

/// The data folder on a POSIX file system.
class DiskFiles final : public Files {
public:
    /// Creates the folder if it can; if not, every write will say why.
    DiskFiles(std::filesystem::path folder, Log& log);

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
    bool syncFailureTold_ = false;
};

}  // namespace zorbel
