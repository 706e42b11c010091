#pragma once

#include <string>

namespace zorbel {

/// A local date and time of day. Months and days count from 1.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    bool operator==(const DateTime&) const = default;
};

/// "01_01_2018_13_05_09", which a file's name takes to tell when it was kept aside.
std::string fileStampText(const DateTime& date);

/// The calendar on the wall.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

}  // namespace zorbel
