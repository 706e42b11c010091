/*
 * Finds and runs programs for tests through the shell, with paths in single quotes.
 */
#include "support/programs.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>

namespace zorbel {

std::string program(std::string_view name) {
    return fmt::format("'{}'",
                       (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
}

ShellResult shell(const std::filesystem::path& folder, const std::string& command) {
    // The braces put every command's errors into the pipe, and the line break closes the last
    // command even without a semicolon.
    FILE* pipe = popen(fmt::format("cd '{}' && {{ {}\n}} 2>&1", folder.string(), command).c_str(), "r");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace zorbel
