#pragma once

#include "host/local/call_record.h"
#include "host/local/local_ad_network.h"
#include "host/local/local_game_services.h"
#include "host/local/local_links.h"
#include "host/local/ui/local_ui.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace zorbel {

/// Stands in for the services of a phone. It never opens a network connection: the device's ids are made
/// up, and analytics events go no further than the record of calls.
class LocalServices final : Device, Analytics {
public:
    /// Fills in the platform's services; its other members must be set.
    LocalServices(Platform& platform, bool online);

    void setOnline(bool online) { online_ = online; }
    void setOutlets(Outlets outlets) { links_.outlets = std::move(outlets); }
    CallRecord& calls() { return calls_; }

private:
    bool online() const override { return online_; }
    std::string uniqueId() const override;
    void requestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override;

    void setEnabled(bool enabled) override;
    void setDeviceStatisticsEnabled(bool enabled) override;
    void raise(std::string_view event, std::string_view detail) override;

    EventQueue& events_;
    bool online_;
    bool analyticsEnabled_ = false;
    CallRecord calls_;
    LocalUi ui_;
    LocalAdNetwork ads_;
    LocalGameServices gameServices_;
    LocalLinks links_;
};

}  // namespace zorbel
