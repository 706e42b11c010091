/*
 * Turns SDL events into presses, moves, releases, wheel turns and back presses on the input queue,
 * with pointer positions put through the canvas into logical pixels. Mouse and touch share one
 * pointer: while finger_ holds a finger, mouse buttons and motion are ignored. Losing the window's
 * focus forgets the finger and cancels the input.
 */
#include "host/desktop/sdl_input.h"

#include "host/desktop/sdl_canvas.h"

namespace zorbel {

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
            if (finger_ || event.button.button != SDL_BUTTON_LEFT) return;
            return queue_.press(mouseAt(event.button.x, event.button.y), InputQueue::Source::Mouse);
        case SDL_MOUSEMOTION:
            if (!finger_) queue_.move(mouseAt(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (!finger_ && event.button.button == SDL_BUTTON_LEFT) queue_.release();
            return;
        case SDL_MOUSEWHEEL: return queue_.turnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            if (event.key.repeat) return;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                queue_.pressBack();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            // If it were kept, a finger whose lift never arrives would block the mouse and later
            // fingers.
            finger_.reset();
            return queue_.cancel();
        default: return;
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad also reports fingers, at places that have nothing to do with the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = canvas_.toLogical({event.x, event.y});

    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.fingerId;
        queue_.press(position, InputQueue::Source::Finger);
    } else if (finger_ == event.fingerId) {
        // A lift has a position too, so the pointer gets there before the release.
        queue_.move(position);
        if (event.type != SDL_FINGERUP) return;
        finger_.reset();
        queue_.release();
    }
}

Vec2 SdlInput::mouseAt(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window_, &width, &height);
    // Window units can differ from the output's pixels, so a fraction is passed: x 200 of 800
    // gives 0.25.
    return canvas_.toLogical(Vec2{x, y} / Vec2{width, height});
}

}  // namespace zorbel
