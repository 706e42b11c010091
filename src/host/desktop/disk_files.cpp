#include "host/desktop/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

/// Far more than any file of ours.
constexpr std::uintmax_t kLargestFile = 1 << 20;

/// An open file. Every operation throws when it fails.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (descriptor_ < 0) fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    OpenFile& write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) fail();
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return *this;
    }

    void sync() {
        if (::fsync(descriptor_) != 0) fail();
    }

private:
    [[noreturn]] void fail() const {
        throw std::system_error(errno, std::generic_category(), path_.string());
    }

    fs::path path_;
    int descriptor_;
};

/// Has `fill` write a temporary file, and renames that to `path` only once it is safely on the disk.
template <class Fill>
void publish(const fs::path& path, Fill fill) {
    const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
    // What is left there could be a pipe, whose opening never ends, or a link to another file.
    ::unlink(temporary.c_str());
    try {
        fill(temporary);
        OpenFile{temporary, O_RDONLY}.sync();
        fs::rename(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    OpenFile{path.parent_path(), O_RDONLY | O_DIRECTORY}.sync();
}

}  // namespace

DiskFiles::DiskFiles(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
}

bool DiskFiles::exists(std::string_view name) const {
    return fs::exists(folder_ / name);
}

std::string DiskFiles::read(std::string_view name) const {
    const fs::path path = folder_ / name;
    const std::uintmax_t size = fs::file_size(path);
    if (size > kLargestFile) throw std::runtime_error(path.string() + " is too large");

    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
    return bytes;
}

void DiskFiles::write(std::string_view name, std::string_view bytes) {
    publish(folder_ / name, [&](const fs::path& temporary) {
        OpenFile{temporary, O_WRONLY | O_CREAT | O_TRUNC}.write(bytes);
    });
}

void DiskFiles::copy(std::string_view from, std::string_view to) {
    if (exists(to)) throw std::runtime_error((folder_ / to).string() + " exists already");
    publish(folder_ / to, [&](const fs::path& temporary) {
        OpenFile{temporary, O_WRONLY | O_CREAT | O_TRUNC};
        // copy_file counts copying no bytes as a failure.
        if (fs::file_size(folder_ / from) > 0)
            fs::copy_file(folder_ / from, temporary, fs::copy_options::overwrite_existing);
    });
}

}  // namespace zorbel
