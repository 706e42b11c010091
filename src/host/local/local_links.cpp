/*
 * Records each request to open or share, passes it to the host's outlet, and announces it only if
 * the outlet did not throw.
 */
#include "host/local/local_links.h"

#include <nlohmann/json.hpp>

#include "host/local/call_record.h"
#include "host/local/ui/local_ui.h"
#include "platform/log.h"

namespace zorbel {

// A std::runtime_error becomes false; other exceptions pass on to the caller.
bool LocalLinks::send(const Outlets::Outlet& outlet, std::string_view text) {
    try {
        outlet(std::string{text});
        return true;
    } catch (const std::runtime_error& error) {
        log_.write(error.what());
        return false;
    }
}

void LocalLinks::open(std::string_view url) {
    calls_.add("openUrl", {{"url", url}});
    if (send(outlets.openUrl, url)) log_.line("Asked the system to open {}", url);
}

void LocalLinks::share(std::string_view text) {
    calls_.add("share", {{"text", text}});
    if (send(outlets.copyToClipboard, text)) ui_.notify("system_clipboard", "Copied to the clipboard");
}

}  // namespace zorbel
