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
    /// Whether anything has that name: a file, or something in its way, such as a folder or a broken link.
    virtual bool exists(std::string_view name) const = 0;
    /// All the bytes of a file. Anything else is refused, and so is a file too large to be ours.
    virtual std::string read(std::string_view name) const = 0;
    /// Replaces a file. Whatever goes wrong, and whenever, it keeps either all its old bytes or all its new
    /// ones. A link to a file is written through, and stays a link.
    virtual void write(std::string_view name, std::string_view bytes) = 0;
    /// Copies a file, and fails rather than overwrite one. What cannot be read as a file cannot be copied:
    /// it is moved to the new name instead, and kept there whatever it is.
    virtual void copy(std::string_view from, std::string_view to) = 0;
};

}  // namespace zorbel
