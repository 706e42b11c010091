#pragma once

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/event_queue.h"
#include "platform/platform.h"
#include "platform/system_ui.h"

namespace zorbel {

/// Stands in for the services of a phone.
class LocalServices final : Device, Analytics, SystemUi {
public:
    /// Fills in the platform's services; its other members must be set.
    LocalServices(Platform& platform, bool online) : events_(*platform.events), online_(online) {
        platform.device = this;
        platform.analytics = this;
        platform.systemUi = this;
    }

    void setOnline(bool online) { online_ = online; }

private:
    bool online() const override { return online_; }
    std::string uniqueId() const override { return "local"; }
    void requestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override {
        events_.post(0.1f, [answer] { answer({"local"}); });
    }
    void setEnabled(bool) override {}
    void setDeviceStatisticsEnabled(bool) override {}
    void raise(std::string_view, std::string_view) override {}
    bool coversGame() const override { return false; }
    void update(float, const InputState&) override {}
    void draw(Painter&) override {}
    std::vector<UiItem> items() const override { return {}; }

    EventQueue& events_;
    bool online_;
};

}  // namespace zorbel
