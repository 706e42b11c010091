#pragma once

#include <filesystem>

#include "platform/files.h"

namespace zorbel {

/// The data folder on a POSIX file system.
class DiskFiles final : public Files {
public:
    /// Creates the folder if it can; if not, every write will say why.
    explicit DiskFiles(std::filesystem::path folder);

    std::string folder() const override { return folder_.string(); }
    bool exists(std::string_view name) const override;
    std::string read(std::string_view name) const override;
    void write(std::string_view name, std::string_view bytes) override;
    void copy(std::string_view from, std::string_view to) override;

private:
    std::filesystem::path folder_;
};

}  // namespace zorbel
