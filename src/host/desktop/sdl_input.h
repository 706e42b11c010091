#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input.h"

namespace zorbel {

class SdlCanvas;

/// Turns a window's mouse, touch and key events into the game's input.
class SdlInput {
public:
    SdlInput(SDL_Window& window, const SdlCanvas& canvas, InputQueue& queue)
        : window_(window), canvas_(canvas), queue_(queue) {}

    void handle(const SDL_Event& event);

private:
    void handleFinger(const SDL_TouchFingerEvent& event);
    Vec2 mouseAt(int x, int y) const;

    SDL_Window& window_;
    const SdlCanvas& canvas_;
    InputQueue& queue_;
    /// The first finger down; others are ignored until it lifts.
    std::optional<SDL_FingerID> finger_;
};

}  // namespace zorbel
