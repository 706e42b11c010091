/*
 * Buffers raw pointer events and deals them out as one InputState per sample() call. Events are
 * taken from the front until a press or release has been reported, and the rest wait for later
 * calls. Pointer, source and held state carry over between calls, while wheel and back are reset
 * by each one.
 */
#include "platform/input.h"

#include <utility>

namespace zorbel {

void InputQueue::press(Vec2 position, Source source) {
    events_.push_back({Kind::Press, position, source});
}

void InputQueue::move(Vec2 position) {
    events_.push_back({Kind::Move, position});
}

void InputQueue::release() {
    events_.push_back({Kind::Release});
}

void InputQueue::cancel() {
    events_.push_back({Kind::Cancel});
}

InputState InputQueue::sample() {
    InputState state{.wheel = std::exchange(wheel_, 0), .back = std::exchange(back_, false)};
    bool dragged = false;

    for (; !events_.empty() && !state.pressed && !state.released; events_.pop_front()) {
        const Event& event = events_.front();
        if (event.kind == Kind::Press && !held_) {
            pointer_ = event.position;
            source_ = event.source;
            held_ = state.pressed = true;
        } else if (event.kind == Kind::Press || event.kind == Kind::Move) {
            dragged |= held_ && event.position != pointer_;
            pointer_ = event.position;
        } else if (dragged) {
            // The release stays queued so that this frame shows the drag's end still held. The
            // next call starts with dragged false and consumes it.
            break;
        } else if (held_) {
            held_ = false;
            state.released = true;
            state.cancelled = event.kind == Kind::Cancel;
        }
    }

    state.pointer = pointer_;
    state.held = held_;
    state.touching = source_ == Source::Finger && (held_ || state.released);
    return state;
}

}  // namespace zorbel
