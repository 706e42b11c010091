#pragma once

#include <filesystem>
#include <string>

namespace zorbel {

/// The quoted path of one of the project's programs, which are built beside the tests.
std::string program(std::string_view name);

struct ShellResult {
    /// -1 if a signal ended it.
    int status;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a shell command in a folder.
ShellResult shell(const std::filesystem::path& folder, const std::string& command);

}  // namespace zorbel
