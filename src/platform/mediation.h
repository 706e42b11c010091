#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel {

/// The partner networks that may fill an ad. Each takes the player's consent in a form of its own.
class Mediation {
public:
    enum class VungleConsent { Accepted = 1, Denied = 2 };
    /// Keys and values, in the order in which they are added.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~Mediation() = default;

    virtual void initializeAppLovin() = 0;
    virtual void setAppLovinHasUserConsent(bool consent) = 0;
    virtual void setAppLovinAgeRestrictedUser(bool restricted) = 0;
    /// "1" or "0".
    virtual void setTapjoyUserConsent(std::string_view consent) = 0;
    virtual void setEngineAdsGdprConsent(bool consent) = 0;
    virtual void updateVungleConsentStatus(VungleConsent status) = 0;
    virtual void updateInMobiGdprConsent(const Entries& consent) = 0;
};

}  // namespace zorbel
