/*
 * Makes a uniquely named folder, reads and writes whole files in it, and deletes it with its
 * contents.
 */
#include "harness/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorbel {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zorbel-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::read(std::string_view name) const {
    // A file that cannot be opened reads as an empty string.
    return (std::ostringstream{} << std::ifstream{path_ / name, std::ios::binary}.rdbuf()).str();
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream{path_ / name, std::ios::binary} << bytes;
}

}  // namespace zorbel
