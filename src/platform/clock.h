#pragma once

namespace zorbel {

/// A local date and time of day. Months and days count from 1.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The calendar on the wall.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

}  // namespace zorbel
