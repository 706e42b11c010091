#pragma once

#include <string_view>

namespace zorbel {

/// The analytics service and its two switches.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// While it is off the service takes no events.
    virtual void setEnabled(bool enabled) = 0;
    virtual void setDeviceStatisticsEnabled(bool enabled) = 0;
    virtual void raise(std::string_view event, std::string_view detail) = 0;
};

}  // namespace zorbel
