#pragma once

#include <functional>
#include <span>

namespace zorbel::bot {

/// Runs each task in a process of its own, since a process has room for only one game, and `jobs` of them at
/// a time. What they print appears in the order of the tasks. Gives how many returned false or crashed.
int runSideBySide(std::span<const std::function<bool()>> tasks, int jobs);

}  // namespace zorbel::bot
