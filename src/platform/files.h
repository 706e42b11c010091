#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// The files of the persistent data folder, by name. Failures are thrown as std::runtime_error.
class Files {
public:
    virtual ~Files() = default;

    /// The folder's path, for messages.
    virtual std::string folder() const = 0;
    virtual bool exists(std::string_view name) const = 0;
    /// All the bytes of a file. One too large to be ours is refused.
    virtual std::string read(std::string_view name) const = 0;
    /// Replaces a file. Whatever goes wrong, and whenever, it keeps either all its old bytes or all its new
    /// ones.
    virtual void write(std::string_view name, std::string_view bytes) = 0;
    /// Copies a file, and fails rather than overwrite one.
    virtual void copy(std::string_view from, std::string_view to) = 0;
};

}  // namespace zorbel
