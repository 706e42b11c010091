#pragma once

#include <memory>

#include "host/local/local_mediation.h"
#include "platform/ad_network.h"

namespace zorbel {

class LocalUi;
struct Platform;

/// What the local ads work with.
struct LocalAdContext {
    const Platform& platform;
    CallRecord& calls;
    LocalUi& ui;
};

/// An ad network that serves the game's own house ads and never opens a connection. A load answers a
/// little later, and fails if the device is offline by then.
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(const LocalAdContext& context);

    Mediation& mediation() override { return mediation_; }
    void initialize(std::string_view appId) override;
    std::unique_ptr<BannerAd> createTopBanner(std::string_view unit) override;
    std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unit) override;
    RewardedAd& rewardedVideo() override { return *rewardedVideo_; }

private:
    LocalAdContext context_;
    LocalMediation mediation_;
    std::unique_ptr<RewardedAd> rewardedVideo_;
};

}  // namespace zorbel
