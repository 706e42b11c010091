#pragma once

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace zorbel {

/// Something that must never happen in the game has happened.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a Fault with that text unless a rule holds.
template <class... Args>
void require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw Fault(fmt::format(fault, std::forward<Args>(args)...));
}

/// How far into the game a run of the monkey got, and what it found.
struct Findings {
    long frames = 0;
    /// How often each thing happened: "scene mainMenu", "pressed slowBtn", "paid gift", "undo", ...
    std::map<std::string, int> events;
    /// The keys of the levels in which the Zorbel flew, and of those that were completed.
    std::set<std::string> levelsLaunched, levelsCompleted;
    /// What ended the run early, and the last things the monkey did. Empty if nothing broke.
    std::string fault;

    void count(std::string_view event) { ++events[std::string{event}]; }
};

}  // namespace zorbel
