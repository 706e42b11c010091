/*
 * Acts out banners, interstitials and rewarded videos with local pages, and notes the requests in
 * the call record. A load posts a delayed finishLoad, which sets loaded_ and tells the attached
 * handlers; showing a full-screen ad then uses that flag up and hands a page to the UI. Handlers
 * hear of the page through the event queue, not from inside the UI's call. An ad can be destroyed
 * while events wait, because each posted action first checks that it is still there.
 */
#include "host/local/local_ad_network.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "host/local/call_record.h"
#include "host/local/ui/interstitial_screen.h"
#include "host/local/ui/local_ui.h"
#include "host/local/ui/video_screen.h"
#include "platform/device.h"
#include "platform/event_queue.h"
#include "platform/platform.h"

namespace zorbel {
namespace {

constexpr float kLoadSeconds = 0.25f;

/// The loading and the events that all three kinds of ad share.
template <class Kind>
class LocalAd : public Kind {
public:
    explicit LocalAd(const LocalAdContext& context) : context_(context) {}

    void attach(AdHandlers handlers) override { handlers_.push_back(std::move(handlers)); }

protected:
    using Event = std::function<void()> AdHandlers::*;

    void beginLoad(std::string_view call, std::string_view unit, const AdRequest& request) {
        context_.calls.add(
            call, {{"unit", unit}, {"extras", request.extras}, {"testDevices", request.testDevices}});
        context_.platform.events->post(kLoadSeconds, whileAlive([this] { finishLoad(); }));
    }

    /// Uses up the loaded ad on a page, and reports when the page opens and closes.
    void present(std::unique_ptr<FullScreen> page) {
        // Does nothing without a loaded ad, so two shows after one load open one page, and the
        // next needs a new load.
        if (!std::exchange(loaded_, false)) return;
        page->onClosed = reporter(&AdHandlers::closed);
        context_.ui.open(std::move(page));
        reporter (&AdHandlers::opening)();
    }

    /// A function that has the handlers hear of an event in the next frame.
    std::function<void()> reporter(Event event) {
        // The page keeps this function and may outlive the ad, so it captures the queue directly
        // and touches the ad only behind whileAlive's check, made when the queue runs the report.
        return [events = context_.platform.events, report = whileAlive([this, event] { tell(event); })] {
            events->post(0, report);
        };
    }

    virtual void onLoadFinished() {}

    LocalAdContext context_;
    bool loaded_ = false;

private:
    std::function<void()> whileAlive(std::function<void()> action) const {
        // The weak pointer expires with lifetime_, which the ad alone owns; a strong one would
        // keep it from ever showing that the ad is gone.
        return [alive = std::weak_ptr{lifetime_}, action = std::move(action)] {
            if (!alive.expired()) action();
        };
    }

    template <class Handler, class... Args>
    void tell(Handler AdHandlers::*event, Args... args) const {
        for (const AdHandlers& handlers : handlers_) {
            // A handler may be left unset, and calling an empty std::function would throw.
            if (handlers.*event) (handlers.*event)(args...);
        }
    }

    void finishLoad() {
        // The network is asked about now and not when the load began. A failed load also clears an
        // ad loaded earlier.
        loaded_ = context_.platform.device->online();
        // Runs before the handlers are told, so a banner is already shown or hidden when they
        // hear.
        onLoadFinished();
        if (loaded_)
            tell(&AdHandlers::loaded);
        else
            tell(&AdHandlers::failedToLoad, "the network is unreachable");
    }

    std::vector<AdHandlers> handlers_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

class LocalBanner final : public LocalAd<BannerAd> {
public:
    LocalBanner(const LocalAdContext& context, std::string_view unit) : LocalAd(context), unit_(unit) {}
    ~LocalBanner() override {
        if (wanted_) context_.ui.hideBanner();
    }

    void load(const AdRequest& request) override { beginLoad("loadBanner", unit_, request); }
    void show() override { want("showBanner", true); }
    void hide() override { want("hideBanner", false); }
    float heightInPixels() const override { return kStandardBannerSize.y * context_.ui.bannerScale(); }

private:
    void want(std::string_view call, bool wanted) {
        context_.calls.add(call);
        wanted_ = wanted;
        refresh();
    }

    void onLoadFinished() override { refresh(); }

    // Shows the banner once both flags are set, in either order: a show before the load has
    // finished takes effect when it does. A later load that fails hides it again.
    void refresh() {
        if (wanted_ && loaded_)
            context_.ui.showBanner();
        else
            context_.ui.hideBanner();
    }

    std::string unit_;
    bool wanted_ = false;
};

class LocalInterstitial final : public LocalAd<InterstitialAd> {
public:
    LocalInterstitial(const LocalAdContext& context, std::string_view unit) : LocalAd(context), unit_(unit) {}

    void load(const AdRequest& request) override { beginLoad("loadInterstitial", unit_, request); }

    void show() override {
        context_.calls.add("showInterstitial");
        present(std::make_unique<InterstitialScreen>(*context_.platform.screen));
    }

private:
    std::string unit_;
};

class LocalVideo final : public LocalAd<RewardedAd> {
public:
    using LocalAd::LocalAd;

    void load(const AdRequest& request, std::string_view unit) override {
        beginLoad("loadRewarded", unit, request);
    }
    bool isLoaded() const override { return loaded_; }

    void show() override {
        context_.calls.add("showRewarded");
        auto page = std::make_unique<VideoScreen>(*context_.platform.screen);
        // Set before present, which takes the page away.
        page->onRewarded = reporter(&AdHandlers::rewarded);
        present(std::move(page));
    }
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(const LocalAdContext& context)
    : context_(context), mediation_(context.calls), rewardedVideo_(std::make_unique<LocalVideo>(context)) {}

void LocalAdNetwork::initialize(std::string_view appId) {
    context_.calls.add("initializeAds", {{"appId", appId}});
}

std::unique_ptr<BannerAd> LocalAdNetwork::createTopBanner(std::string_view unit) {
    return std::make_unique<LocalBanner>(context_, unit);
}

std::unique_ptr<InterstitialAd> LocalAdNetwork::createInterstitial(std::string_view unit) {
    return std::make_unique<LocalInterstitial>(context_, unit);
}

}  // namespace zorbel
