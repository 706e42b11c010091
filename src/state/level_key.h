#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A level key names a level everywhere: "0107 Mode01 Level07", "01100 Mode01 Level100".
namespace zorbel {

inline constexpr std::string_view kFirstLevel = "0101 Mode01 Level01";

std::string levelKey(int mode, int level);

/// The key up to its first blank, "0107", which is unique.
std::string_view keyPrefix(std::string_view key);

/// What follows the word "Level", "07"; empty if the key has no such word.
std::string_view keyLevelDigits(std::string_view key);

/// `count` characters from position `first` on, or as many of them as the key has.
std::string_view keyCharacters(std::string_view key, std::size_t first, std::size_t count);

}  // namespace zorbel
