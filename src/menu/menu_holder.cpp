#include "menu/menu_holder.h"

#include "platform/device.h"
#include "state/singleton.h"

namespace zorbel {

void LvlVariableHolderMainMenu::onCreate() {
    game().applyFrameRate();
    varHolderMainMenu = this;

    // The answer may come after the player has left the menu.
    platform().device->requestAdvertisingId([holder = varHolderMainMenu](const AdvertisingId& id) {
        if (holder) holder->deviceID = id.identifier;
        debugLog("advertisingId {} {} {}", id.identifier, id.trackingEnabled, id.error);
    });
    debugLog("LvlVariableHolderMainMenu: deviceID={}", deviceID);
    game().applyAnalyticsConsent();
}

}  // namespace zorbel
