/*
 * Pads each field with zeros, so stamps of years up to 9999 have equal length.
 */
#include "platform/clock.h"

#include <fmt/core.h>

namespace zorbel {

std::string fileStampText(const DateTime& date) {
    return fmt::format("{:02}_{:02}_{:04}_{:02}_{:02}_{:02}", date.day, date.month, date.year, date.hour,
                       date.minute, date.second);
}

}  // namespace zorbel
