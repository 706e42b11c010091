#pragma once

#include <string>

#include "platform/phone_bridge.h"

namespace zorbel {

struct Platform;

/// Shares a text through a phone's send intent. One intent is made at the first share and serves the run.
class intent {
public:
    intent() = delete;

    /// Does nothing where there is no phone bridge. An error is logged and ends the share.
    static void IntentShareText(const Platform& platform, const std::string& text);

private:
    static void Initialize(PhoneBridge& bridge);

    static inline PhoneBridge::Handle IntentClass{};
    static inline PhoneBridge::Handle sendIntent{};
    static inline PhoneBridge::Handle currentActivity{};
    static inline bool IsInitialized = false;
};

}  // namespace zorbel
