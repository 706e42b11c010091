/*
 * Steps coroutines through the frame. Starting one runs it to its first wait; later passes resume
 * those that are due, and the end of the frame discards the finished ones. A routine is tied to
 * its owner's deactivation count, so hiding the node ends it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/node.h"

namespace zorbel {
namespace {

/// Frame times are rounded to float; without this slack a wait of exactly N frames could take N + 1.
constexpr double kTimeSlack = 1e-6;

}  // namespace

bool RoutineRunner::Running::over() const {
    return routine.handle_.done() || !owner || owner->deactivations() != ownerDeactivations;
}

void RoutineRunner::beginFrame(double time) {
    time_ = time;
    ++frame_;
}

void RoutineRunner::start(Node& owner, Routine routine) {
    if (!owner.activeInHierarchy()) return;
    Running running{std::move(routine), owner, owner.deactivations(), time_, frame_};
    running.routine.handle_.resume();
    if (!running.over()) running_.push_back(std::move(running));
}

void RoutineRunner::endFrame() {
    resume(true);
    // Done after the pass, as erasing during it would shift the indexes it walks by.
    std::erase_if(running_, [](const Running& running) { return running.over(); });
}

void RoutineRunner::resume(bool atEndOfFrame) {
    // By index, since a routine may start others.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& running = running_[i];
        if (running.over() || !isDue(running, atEndOfFrame)) continue;
        // All records are written before resuming: a routine that starts another may make the
        // vector reallocate, leaving this reference dangling.
        running.waitBegan = time_;
        running.ranInFrame = running.resumedInFrame = frame_;
        const Routine::Handle handle = running.routine.handle_;
        handle.resume();
    }
}

bool RoutineRunner::isDue(const Running& running, bool atEndOfFrame) const {
    const Wait& wait = running.routine.handle_.promise().wait;
    if (wait.atEndOfFrame != atEndOfFrame) return false;
    if (atEndOfFrame) return running.resumedInFrame != frame_;
    if (running.ranInFrame == frame_) return false;
    // A wait of 0 seconds is due in the next frame even if game time stands still, since 0 + slack
    // >= 0.
    return wait.condition ? wait.condition() : time_ - running.waitBegan + kTimeSlack >= wait.seconds;
}

}  // namespace zorbel
