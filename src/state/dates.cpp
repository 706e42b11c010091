#include "state/dates.h"

#include <fmt/core.h>

#include <array>
#include <chrono>

#include "state/text.h"

namespace zorbel {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

std::string_view monthName(int month) {
    // Months count from 1; at() throws std::out_of_range for 0 or 13.
    return kMonths.at(month - 1);
}

}  // namespace

bool sameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string shortDayText(const DateTime& date) {
    // The precision in {:.3} keeps three letters, so September gives "Sep".
    return fmt::format("{:02} {:.3} {:04}", date.day, monthName(date.month), date.year);
}

std::optional<DateTime> parseShortDayText(std::string_view text) {
    // Past this test the text has eleven characters, so neither substr below can throw.
    if (text.size() != shortDayText(kNeverSet).size()) return std::nullopt;
    DateTime date{.year = parseInt(text.substr(7)).value_or(0),
                  .day = parseInt(text.substr(0, 2)).value_or(0)};
    for (; date.month <= 12; ++date.month) {
        // ok() refuses days such as 31 February; the text comparison ignores case.
        const auto day = std::chrono::year{date.year} / date.month / date.day;
        if (date.year > 0 && day.ok() && toUpper(shortDayText(date)) == toUpper(text)) return date;
    }
    return std::nullopt;
}

std::string longDayText(const DateTime& date) {
    return fmt::format("{:02} {} {:04}", date.day, monthName(date.month), date.year);
}

std::string dateAndTimeText(const DateTime& date) {
    return fmt::format("{:02}-{:.3}-{:04} {:02}:{:02}:{:02}", date.day, monthName(date.month), date.year,
                       date.hour, date.minute, date.second);
}

}  // namespace zorbel
