#pragma once

#include <functional>
#include <vector>

namespace zorbel {

/// Holds the answers of the platform's services until the start of a frame, the one moment at which
/// the game expects them.
class EventQueue {
public:
    /// Has `event` called once `delay` real seconds have passed; never before the next frame.
    void post(float delay, std::function<void()> event);
    /// Lets `seconds` pass and calls what is due, in the order it was posted.
    void deliver(float seconds);

private:
    struct Pending {
        float delay;
        std::function<void()> event;
    };
    std::vector<Pending> pending_;
};

}  // namespace zorbel
