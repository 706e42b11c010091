#include "host/desktop/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "host/host_options.h"
#include "platform/log.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

/// Far more than any file of ours.
constexpr std::uintmax_t kLargestFile = 1 << 20;
/// The copy of the game that uses the folder holds a lock on this file. The kernel lets go of it when that
/// process ends, however it ends, so a game that was killed leaves nothing to clear up.
constexpr std::string_view kLockFile = "zorbel.lock";

[[noreturn]] void failAt(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// An open file. Every operation throws when it fails.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (descriptor_ < 0) failAt(path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    OpenFile& write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) failAt(path_);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return *this;
    }

    /// All of a file, which must be a plain one of at most `largest` bytes.
    std::string readAll(std::uintmax_t largest) {
        struct stat about {};
        if (::fstat(descriptor_, &about) != 0) failAt(path_);
        if (!S_ISREG(about.st_mode)) throw std::runtime_error(path_.string() + " is not a file");
        if (static_cast<std::uintmax_t>(about.st_size) > largest)
            throw std::runtime_error(path_.string() + " is too large");

        std::string bytes(static_cast<std::size_t>(about.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(descriptor_, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno != EINTR) failAt(path_);
            if (got == 0) break;
            if (got > 0) done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

    void sync() {
        if (::fsync(descriptor_) != 0) failAt(path_);
    }

private:
    fs::path path_;
    int descriptor_;
};

/// Writes a temporary file beside `path`, and renames that to `path` only once it is safely on the disk. The
/// folder itself is still to be synced.
void publish(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
    // What is left there could be a pipe, whose opening never ends, or a link to another file.
    ::unlink(temporary.c_str());
    try {
        OpenFile{temporary, O_WRONLY | O_CREAT | O_TRUNC}.write(bytes).sync();
        fs::rename(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

/// Where a file's new bytes go: to the file that a link leads to, so that the link stays a link.
fs::path throughLink(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const fs::path target = fs::canonical(path, error);
    return !error && fs::is_regular_file(target, error) ? target : path;
}

std::string failureText(int cause) {
    return std::generic_category().message(cause);
}

/// Makes the folder and locks it; gives the open lock file.
int claim(const fs::path& folder, Log& log) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        throw BadHostOption(fmt::format("cannot make the data folder {}: {}", folder.string(),
                                        error ? error.message() : "something else has its name"));
    }
    const auto cannotWrite = [&](int cause) {
        return BadHostOption(
            fmt::format("cannot write in the data folder {}: {}", folder.string(), failureText(cause)));
    };

    const int lock = ::open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (lock < 0) throw cannotWrite(errno);
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause == EWOULDBLOCK) {
            ::close(lock);
            throw std::runtime_error(
                fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
        }
        log.line(
            "The data folder {} cannot be locked ({}), so nothing keeps a second copy of the game out of it",
            folder.string(), failureText(cause));
    }
    // The lock file may be there from before in a folder that has since become read-only.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        const int cause = errno;
        ::close(lock);
        throw cannotWrite(cause);
    }
    return lock;
}

}  // namespace

DiskFiles::DiskFiles(fs::path folder, Log& log)
    : folder_(std::move(folder)), log_(log), lock_(claim(folder_, log)) {}

DiskFiles::~DiskFiles() {
    ::close(lock_);
}

bool DiskFiles::exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(fs::symlink_status(folder_ / name, error));
}

std::string DiskFiles::read(std::string_view name) const {
    const fs::path path = folder_ / name;
    // Opening a pipe would wait for a writer, and opening a device may set it going: only a file is opened.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) throw std::system_error(error, path.string());
    if (!fs::is_regular_file(status)) throw std::runtime_error(path.string() + " is not a file");
    return OpenFile{path, O_RDONLY | O_NONBLOCK}.readAll(kLargestFile);
}

void DiskFiles::write(std::string_view name, std::string_view bytes) {
    const fs::path path = throughLink(folder_ / name);
    publish(path, bytes);
    syncFolder(path.parent_path());
}

void DiskFiles::copy(std::string_view from, std::string_view to) {
    const fs::path destination = folder_ / to;
    if (exists(to)) throw std::runtime_error(destination.string() + " exists already");
    std::string bytes;
    try {
        bytes = read(from);
    } catch (const std::runtime_error&) {
        // It cannot be copied, but it can be kept out of the way, as it stands: a folder, a pipe, a broken
        // link or a file that may not be read.
        fs::rename(folder_ / from, destination);
        syncFolder(folder_);
        return;
    }
    publish(destination, bytes);
    syncFolder(folder_);
}

void DiskFiles::syncFolder(const fs::path& folder) {
    try {
        OpenFile{folder, O_RDONLY | O_DIRECTORY}.sync();
    } catch (const std::system_error& failure) {
        if (!std::exchange(syncFailureTold_, true)) {
            log_.line(
                "The folder {} does not confirm that its changes are on the disk: {}. Its files are "
                "written all the same, and this is said only once.",
                folder.string(), failure.code().message());
        }
    }
}

}  // namespace zorbel
