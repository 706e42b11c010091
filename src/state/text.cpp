/*
 * Parses integers and changes letter case byte by byte, without consulting the locale.
 */
#include "state/text.h"

#include <charconv>

namespace zorbel {
namespace {

/// Moves the 26 letters from `from` on to those from `to` on, whatever the locale.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result{text};
    for (char& c : result) {
        // Bytes outside the 26 letters, such as digits or accented letters in UTF-8, pass through
        // unchanged.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over, as in "12a", fails the second test; empty or out-of-range text sets the
    // error.
    return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string FirstLetterUppercase(std::string_view text) {
    // The empty case is split off because substr(1) would throw on it.
    return text.empty() ? "" : toUpper(text.substr(0, 1)) + toLower(text.substr(1));
}

}  // namespace zorbel
