#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zorbel {

class Mediation;

/// The standard banner, in density-independent pixels: 160 to the inch.
inline constexpr Vec2 kStandardBannerSize{320, 50};

/// What goes with one load of an ad.
struct AdRequest {
    std::map<std::string, std::string> extras;
    /// Devices that are to get test ads.
    std::vector<std::string> testDevices;
};

/// What can happen to an ad. Any handler may be left empty; each is called at the start of a frame.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(std::string_view message)> failedToLoad;
    std::function<void()> opening;
    /// A rewarded video was watched to its end.
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

/// What all ads share. Once an ad is released it leaves the screen and reports nothing more.
class Ad {
public:
    virtual ~Ad() = default;

    /// Adds handlers to those it already has.
    virtual void attach(AdHandlers handlers) = 0;
    virtual void show() = 0;
};

/// A strip at the top of the screen. It is seen while it is both loaded and shown.
class BannerAd : public Ad {
public:
    virtual void load(const AdRequest& request) = 0;
    virtual void hide() = 0;
    virtual float heightInPixels() const = 0;
};

/// A full-screen ad. Each load is good for one show.
class InterstitialAd : public Ad {
public:
    virtual void load(const AdRequest& request) = 0;
};

/// A video that the player chooses to watch. Each load is good for one show.
class RewardedAd : public Ad {
public:
    virtual void load(const AdRequest& request, std::string_view unit) = 0;
    virtual bool isLoaded() const = 0;
};

/// The client of an ad network.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual Mediation& mediation() = 0;
    virtual void initialize(std::string_view appId) = 0;
    /// A banner of the standard size.
    virtual std::unique_ptr<BannerAd> createTopBanner(std::string_view unit) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unit) = 0;
    /// The one rewarded video that the whole app shares.
    virtual RewardedAd& rewardedVideo() = 0;
};

}  // namespace zorbel
