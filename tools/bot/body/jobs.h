#pragma once

#include <functional>
#include <span>
#include <string>

namespace zorbel::bot {

using Task = std::function<bool(const std::string& key)>;

/// Runs a task for each key, `jobs` at a time, each in a process of its own, since a process has room for
/// only one game. What they print appears in the order of the keys. Gives how many returned false or crashed.
int runSideBySide(std::span<const std::string> keys, int jobs, const Task& task);

}  // namespace zorbel::bot
