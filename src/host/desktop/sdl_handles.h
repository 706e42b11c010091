#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zorbel {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

/// Owns one of SDL's objects.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws SDL's latest error, after a few words on what was being done.
[[noreturn]] inline void failSdl(const std::string& doing) {
    throw std::runtime_error(doing + ": " + SDL_GetError());
}

/// Takes ownership of what an SDL call returned, or throws if the call failed.
template <class T>
SdlPtr<T> owned(T* object, const char* doing) {
    if (!object) failSdl(doing);
    return SdlPtr<T>{object};
}

}  // namespace zorbel
