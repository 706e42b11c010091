#pragma once

#include "platform/mediation.h"

namespace zorbel {

class CallRecord;

/// Receives the consent meant for the partner networks, and keeps each call in the record.
class LocalMediation final : public Mediation {
public:
    explicit LocalMediation(CallRecord& calls) : calls_(calls) {}

    void initializeAppLovin() override;
    void setAppLovinHasUserConsent(bool consent) override;
    void setAppLovinAgeRestrictedUser(bool restricted) override;
    void setTapjoyUserConsent(std::string_view consent) override;
    void setEngineAdsGdprConsent(bool consent) override;
    void updateVungleConsentStatus(VungleConsent status) override;
    void updateInMobiGdprConsent(const Entries& consent) override;

private:
    CallRecord& calls_;
};

}  // namespace zorbel
