#pragma once

#include <fmt/core.h>

#include <string_view>

namespace zorbel {

/// Where diagnostic lines go.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;

    /// Formats a line and writes it.
    template <class... Args>
    void line(fmt::format_string<Args...> format, Args&&... args) {
        write(fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

/// A flag as the log and the save file spell it.
constexpr std::string_view trueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace zorbel
