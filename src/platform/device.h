#pragma once

#include <functional>
#include <string>

namespace zorbel {

/// The platform's answer to a request for the advertising identifier.
struct AdvertisingId {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};

/// What the game may know about the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The internet can be reached right now.
    virtual bool online() const = 0;
    virtual std::string uniqueId() const = 0;
    /// Returns at once; the answer comes at the start of a later frame.
    virtual void requestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;
};

}  // namespace zorbel
