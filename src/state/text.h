#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

/// The whole text as a decimal integer, if it is one.
std::optional<int> parseInt(std::string_view text);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// "rED" gives "Red".
std::string FirstLetterUppercase(std::string_view text);

}  // namespace zorbel
