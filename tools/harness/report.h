#pragma once

#include <nlohmann/json.hpp>

/// What the driver's `state`, `ui` and `calls` commands answer.
namespace zorbel {

class Harness;

using Json = nlohmann::ordered_json;

Json reportState(Harness& harness);
Json reportUi(Harness& harness);
/// What was asked of the platform's services since the last report.
Json reportCalls(Harness& harness);

}  // namespace zorbel
