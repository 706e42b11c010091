#pragma once

#include <string>

#include "engine/scene/world.h"
#include "platform/analytics.h"

namespace zorbel {

/// Raises one named analytics event when it is triggered, unless it has been disabled.
class AnalyticsTracker final : public Component {
public:
    explicit AnalyticsTracker(std::string event) : event_(std::move(event)) {}

    void trigger(std::string_view detail) const {
        if (enabled()) world().platform().analytics->raise(event_, detail);
    }

private:
    std::string event_;
};

}  // namespace zorbel
