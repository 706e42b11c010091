#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "harness/harness.h"
#include "host/local/local_services.h"

namespace zorbel {

/// What the game has asked of the platform's services since these were last taken.
class ServiceCalls {
public:
    explicit ServiceCalls(Harness& play) : calls_(play.host().services().calls().take()) {}

    /// One argument of each call of that name, in order.
    std::vector<nlohmann::json> of(std::string_view name, const char* argument = "call") const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& call : calls_) {
            if (call.at("call") == name) found.push_back(call.at(argument));
        }
        return found;
    }

    std::size_t count(std::string_view name) const { return of(name).size(); }

private:
    nlohmann::json calls_;
};

}  // namespace zorbel
