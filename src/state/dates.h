#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zorbel {

/// The date that stands for "never".
inline constexpr DateTime kNeverSet{2018, 1, 1};

bool sameDay(const DateTime& a, const DateTime& b);

// Month names are English in every locale, so that a save file travels.

/// "01 Jan 2018", as the save file holds dates.
std::string shortDayText(const DateTime& date);
/// Reads that form back; nothing if the text is not a real day in exactly that form.
std::optional<DateTime> parseShortDayText(std::string_view text);
/// "01 January 2018".
std::string longDayText(const DateTime& date);
/// "01-Jan-2018 13:05:09", for the log.
std::string dateAndTimeText(const DateTime& date);

}  // namespace zorbel
