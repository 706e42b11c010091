#pragma once

#include <functional>
#include <string>

#include "platform/links.h"

namespace zorbel {

class CallRecord;
class LocalUi;
class Log;

/// A host's ways to reach other programs. Each throws std::runtime_error when it fails.
struct Outlets {
    using Outlet = std::function<void(const std::string&)>;

    Outlet openUrl = [](const std::string&) {};
    Outlet copyToClipboard = [](const std::string&) {};
};

/// Links and sharing where there is no phone: a shared text goes to the clipboard, and a notice says so.
class LocalLinks final : public Links {
public:
    LocalLinks(Log& log, CallRecord& calls, LocalUi& ui) : log_(log), calls_(calls), ui_(ui) {}

    /// They lead nowhere until the host sets them.
    Outlets outlets;

    void open(std::string_view url) override;
    void share(std::string_view text) override;

private:
    /// False, and logged, when it fails.
    bool send(const Outlets::Outlet& outlet, std::string_view text);

    Log& log_;
    CallRecord& calls_;
    LocalUi& ui_;
};

}  // namespace zorbel
