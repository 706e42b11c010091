#pragma once

#include "host/desktop/sdl_handles.h"

namespace zorbel {

/// A graphics driver compiles a program for each kind of drawing when it first meets it, which can take
/// several frames. This has it meet them all at the start, one a frame, behind the splash.
class WarmUp {
public:
    explicit WarmUp(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Draws a speck of the next kind, if one is left. Call it before the screen is cleared.
    void step();

private:
    SDL_Renderer& renderer_;
    std::size_t frames_ = 0;
};

}  // namespace zorbel
