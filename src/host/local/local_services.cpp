/*
 * Registers itself and its members as the platform's device, analytics, system UI, ads, game
 * services and links. The platform is given their addresses, so this object must outlive their
 * use.
 */
#include "host/local/local_services.h"

#include <nlohmann/json.hpp>

#include "platform/event_queue.h"

namespace zorbel {

LocalServices::LocalServices(Platform& platform, bool online)
    : events_(*platform.events),
      online_(online),
      ui_(*platform.screen),
      ads_({platform, calls_, ui_}),
      gameServices_(platform, calls_, ui_),
      links_(*platform.log, calls_, ui_) {
    platform.device = this;
    platform.analytics = this;
    platform.systemUi = &ui_;
    platform.ads = &ads_;
    platform.gameServices = &gameServices_;
    platform.links = &links_;
}

std::string LocalServices::uniqueId() const {
    return "20bbe100000000000000000000000001";
}

void LocalServices::requestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
    calls_.add("requestAdvertisingId");
    // The answer goes through the event queue, so it reaches the caller after this method returns.
    // It is moved into the event because the parameter is gone by then.
    events_.post(0.1f, [answer = std::move(answer)] { answer({"20bbe100-0000-4000-8000-000000000002"}); });
}

void LocalServices::setEnabled(bool enabled) {
    analyticsEnabled_ = enabled;
    calls_.add("setAnalyticsEnabled", {{"value", enabled}});
}

void LocalServices::setDeviceStatisticsEnabled(bool enabled) {
    calls_.add("setDeviceStatisticsEnabled", {{"value", enabled}});
}

void LocalServices::raise(std::string_view event, std::string_view detail) {
    // Events are dropped until setEnabled(true), as the flag starts false.
    if (analyticsEnabled_) calls_.add("analyticsEvent", {{"event", event}, {"detail", detail}});
}

}  // namespace zorbel
