#include "host/local/call_record.h"

#include <nlohmann/json.hpp>

namespace zorbel {
namespace {

/// In ordinary play nobody takes the record, so it must not grow for ever.
constexpr std::size_t kMostCalls = 10'000;

}  // namespace

void CallRecord::add(std::string_view call) {
    add(call, nlohmann::json::object());
}

void CallRecord::add(std::string_view call, nlohmann::json details) {
    details["call"] = call;
    if (calls_.size() == kMostCalls) calls_.pop_front();
    calls_.push_back(details.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

nlohmann::json CallRecord::take() {
    auto taken = nlohmann::json::array();
    for (const std::string& call : calls_) taken.push_back(nlohmann::json::parse(call));
    calls_.clear();
    return taken;
}

}  // namespace zorbel
