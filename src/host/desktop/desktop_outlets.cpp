#include "host/desktop/desktop_outlets.h"

#include <unistd.h>

#include <sstream>

#include "host/desktop/sdl_handles.h"

namespace zorbel {
namespace {

bool isInstalled(const std::string& program) {
    const char* path = SDL_getenv("PATH");
    std::istringstream folders{path ? path : "/bin:/usr/bin"};
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

void openUrl(const std::string& url) {
    // The opener would take a local file's path as readily, and anything that begins with a dash as an
    // option. SDL hands it the address as one argument, untouched.
    if (!isWebAddress(url) && !isStoreAddress(url))
        throw std::runtime_error("Could not open " + url + ": it is neither a web nor a store address");
    // SDL starts xdg-open and reports success without waiting, even when there is none. One that is there
    // but knows no handler says so itself, on the standard error that the log goes to.
    if (!isInstalled("xdg-open")) throw std::runtime_error("Could not open " + url + ": xdg-open is missing");
    if (SDL_OpenURL(url.c_str()) != 0) failSdl("Could not open " + url);
}

void copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) failSdl("Could not copy to the clipboard");
}

}  // namespace

Outlets desktopOutlets() {
    return {openUrl, copyToClipboard};
}

}  // namespace zorbel
