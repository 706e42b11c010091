#pragma once

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zorbel {

/// The latest things that the game asked of the local services.
class CallRecord {
public:
    void add(std::string_view call);
    /// `details` is an object with the call's arguments.
    void add(std::string_view call, nlohmann::json details);
    /// Empties the record into an array of objects, oldest first, each with its name under "call".
    nlohmann::json take();

private:
    /// Each as JSON text.
    std::deque<std::string> calls_;
};

}  // namespace zorbel
