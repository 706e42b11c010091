#pragma once

#include <deque>

#include "platform/geometry.h"

namespace zorbel {

/// How long, in real seconds, a thing must have stood in view, arrived and unchanged, before a press may land
/// on it. A person needs about a quarter of a second to see a new thing and react to it, and longer to choose
/// between buttons: no tap within this while of a change can have been meant for what changed, and a player
/// who reads what has arrived before tapping it never waits for it.
inline constexpr float kSettleSeconds = 0.3f;

/// What the player does in one frame. The first touch also holds the primary button and moves the
/// pointer; a mouse does both without being a touch.
struct InputState {
    /// In logical pixels from the bottom-left.
    Vec2 pointer;
    /// The primary button is down.
    bool held = false;
    /// It went down in this frame.
    bool pressed = false;
    /// It came up in this frame.
    bool released = false;
    /// The release was forced, by a loss of focus, and clicks nothing.
    bool cancelled = false;
    /// A finger is on the screen, or leaves it in this frame.
    bool touching = false;
    /// Notches the wheel was turned away from the player.
    float wheel = 0;
    /// The back key went down in this frame.
    bool back = false;
};

/// Gathers the host's input events and deals them out a frame at a time. A press, the movement that
/// follows and the release each get a frame of their own, so the quickest flick is still seen whole.
class InputQueue {
public:
    enum class Source { Mouse, Finger };

    void press(Vec2 position, Source source);
    void move(Vec2 position);
    void release();
    /// Ends a press whose release will never come.
    void cancel();
    void turnWheel(float notches) { wheel_ += notches; }
    void pressBack() { back_ = true; }

    /// Takes the next frame's input.
    InputState sample();

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        Vec2 position;
        Source source = Source::Mouse;
    };

    std::deque<Event> events_;
    Vec2 pointer_;
    bool held_ = false;
    Source source_ = Source::Mouse;
    float wheel_ = 0;
    bool back_ = false;
};

}  // namespace zorbel
