#pragma once

#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace zorbel {

class Node;

/// What a routine waits for. Make one with the functions below, and `co_await` it.
struct Wait {
    float seconds = 0;
    std::function<bool()> condition;
    bool atEndOfFrame = false;
};

/// Waits for that much game time, and at least until the next frame.
inline Wait seconds(float duration) {
    return {.seconds = duration};
}
inline Wait nextFrame() {
    return {};
}
/// Tests the condition once a frame, from the next frame on.
inline Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}
/// Waits until the frame has been drawn.
inline Wait endOfFrame() {
    return {.atEndOfFrame = true};
}

/// A function that waits between frames. It does nothing until it is handed to Script::startRoutine.
/// Take its parameters by value: what a reference points to may be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineRunner;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Runs routines, each until it ends or its node is deactivated or destroyed.
class RoutineRunner {
public:
    /// Sets the game time that waits are measured on, at the start of a frame.
    void beginFrame(double time);
    /// Runs a routine up to its first wait. On an inactive node it never runs.
    void start(Node& owner, Routine routine);
    /// Resumes the routines whose wait has ended.
    void resumeDue() { resume(false); }
    /// Resumes those that wait for the end of the frame, and drops those that are over.
    void endFrame();

private:
    struct Running {
        Routine routine;
        Ref<Node> owner;
        unsigned ownerDeactivations;
        double waitBegan;
        /// The frame in which it last ran, and the last one in which it was resumed.
        long ranInFrame;
        long resumedInFrame = -1;

        bool over() const;
    };

    void resume(bool atEndOfFrame);
    bool isDue(const Running& running, bool atEndOfFrame) const;

    std::vector<Running> running_;
    double time_ = 0;
    long frame_ = 0;
};

}  // namespace zorbel
