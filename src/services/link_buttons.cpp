/*
 * Turns button presses into shares and opened pages. Share and rate presses are dropped until the
 * splash has finished, and then play a click; the licence link opens at once.
 */
#include "services/link_buttons.h"

#include "platform/links.h"
#include "services/intent.h"
#include "state/singleton.h"

namespace zorbel {

void shareGame::shareBtnPressed() {
    if (!world().splashFinished()) return;
    game().playClick();
    debugLog("Share button pressed");
    const std::string text = "This game is awesome! \n" + game().gameWebSiteRootPage;
    // IntentShareText would do nothing without a phone bridge, so the links service takes over
    // there.
    if (platform().phone)
        intent::IntentShareText(platform(), text);
    else
        platform().links->share(text);
}

void rateButton::rateButtonPressed() {
    if (!world().splashFinished()) return;
    game().playClick();
    platform().links->open(game().settings.androidRateURL);
}

void open_website::openTheWebsiteEULA() {
    platform().links->open(game().gameWebSiteRootPage + "/eula");
}

}  // namespace zorbel
