/*
 * Steps from the program's folder to its sibling share/zorbel, starting from the working directory
 * if SDL knows no base.
 */
#include "host/desktop/asset_folder.h"

#include <SDL.h>

namespace zorbel {

std::filesystem::path assetFolder() {
    char* base = SDL_GetBasePath();
    const std::filesystem::path programFolder = base ? base : ".";
    SDL_free(base);
    return (programFolder / ".." / "share" / "zorbel").lexically_normal();
}

}  // namespace zorbel
