/*
 * Builds level keys and cuts them apart again. The cutting functions return views into the
 * caller's key, which must outlive them.
 */
#include "state/level_key.h"

#include <fmt/core.h>

#include "state/text.h"

namespace zorbel {

std::string levelKey(int mode, int level) {
    return fmt::format("{0:02}{1:02} Mode{0:02} Level{1:02}", mode, level);
}

std::string_view keyPrefix(std::string_view key) {
    return key.substr(0, key.find(' '));
}

std::string_view keyLevelDigits(std::string_view key) {
    constexpr std::string_view kWord = "LEVEL";
    // Searched in an upper-case copy, so "level07" matches too; the position then indexes the
    // original key.
    const std::size_t position = toUpper(key).find(kWord);
    return position == std::string::npos ? std::string_view{} : key.substr(position + kWord.size());
}

std::string_view keyCharacters(std::string_view key, std::size_t first, std::size_t count) {
    // Without this test, substr would throw for a position past the end.
    return first < key.size() ? key.substr(first, count) : std::string_view{};
}

}  // namespace zorbel
