/*
 * Reports an achievement at 100 percent, leaving early if the device is offline or the player is
 * still signed out after a sign-in was started. A sign-in that finishes later only logs its
 * result; the id is then reported by the next call that gets through.
 */
#include "services/achievements.h"

#include "platform/device.h"
#include "platform/game_services.h"
#include "services/ad_manager.h"
#include "state/singleton.h"

namespace zorbel {

void grantAchievement(const std::string& id) {
    const Platform& platform = game().world().platform();
    GameServices& services = *platform.gameServices;
    Log* log = platform.log;

    if (!platform.device->online())
        return log->line("No Internet connection, cannot handover the achievement {}", id);

    if (!services.signedIn()) {
        log->write("The player is not signed in to the game services, trying that before the achievement");
        services.signIn([log](bool success) { log->write(success ? "Login success" : "Login failed...."); });
    }
    if (!services.signedIn()) return;

    log->line("Handing the player achievement {}", id);
    AdManager::Instance->hideBanner();
    // The result may arrive after this function has returned, so the callback keeps its own copy
    // of the id.
    services.reportAchievement(id, 100, [log, id](bool success) {
        log->line("Achievement {} {}", id, success ? "successfully granted" : "COULD NOT be granted");
    });
}

}  // namespace zorbel
