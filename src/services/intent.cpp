/*
 * Sends a text to the phone's other apps by calling Java objects through the bridge. The handles
 * are shared statics: the first share fills them through Initialize and later shares reuse them,
 * so the flag is checked before a handle is used.
 */
#include "services/intent.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/platform.h"

namespace zorbel {

void intent::Initialize(PhoneBridge& bridge) {
    constexpr std::string_view kIntentClass = "android.content.Intent";
    IntentClass = bridge.findClass(kIntentClass);
    sendIntent = bridge.construct(kIntentClass);
    currentActivity = bridge.staticObject(bridge.playerClass(), "currentActivity");
    // Set last, so that an attempt that fails half-way is made again instead of leaving empty handles.
    IsInitialized = true;
}

void intent::IntentShareText(const Platform& platform, const std::string& text) {
    if (!platform.phone) return;
    PhoneBridge& bridge = *platform.phone;
    try {
        if (!IsInitialized) Initialize(bridge);
        bridge.call(sendIntent, "setAction", {bridge.staticString(IntentClass, "ACTION_SEND")});
        // The intent is reused, so this replaces the text of the previous share under the same
        // key.
        bridge.call(sendIntent, "putExtra", {bridge.staticString(IntentClass, "EXTRA_TEXT"), text});
        bridge.call(sendIntent, "setType", {"text/plain"});
        bridge.call(currentActivity, "startActivity", {sendIntent});
    } catch (const std::runtime_error& error) {
        platform.log->line("Sharing failed: {}", error.what());
    }
}

}  // namespace zorbel
