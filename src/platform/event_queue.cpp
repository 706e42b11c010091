/*
 * Counts down the delay of each waiting event and runs those that reach zero.
 */
#include "platform/event_queue.h"

#include <utility>

namespace zorbel {

void EventQueue::post(float delay, std::function<void()> event) {
    pending_.push_back({delay, std::move(event)});
}

void EventQueue::deliver(float seconds) {
    // Due events leave the queue before the first one runs, so an event may post another without
    // disturbing the loops; the new one waits for the next call.
    std::vector<std::function<void()>> due;
    for (Pending& pending : pending_) {
        pending.delay -= seconds;
        if (pending.delay <= 0) due.push_back(std::move(pending.event));
    }
    std::erase_if(pending_, [](const Pending& pending) { return pending.delay <= 0; });
    for (const auto& event : due) event();
}

}  // namespace zorbel
