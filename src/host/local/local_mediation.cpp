/*
 * Turns each call into a record entry under its own name, with any argument under "value"; no
 * network is contacted.
 */
#include "host/local/local_mediation.h"

#include <nlohmann/json.hpp>

#include "host/local/call_record.h"

namespace zorbel {

void LocalMediation::initializeAppLovin() {
    calls_.add("initializeAppLovin");
}

void LocalMediation::setAppLovinHasUserConsent(bool consent) {
    calls_.add("setAppLovinHasUserConsent", {{"value", consent}});
}

void LocalMediation::setAppLovinAgeRestrictedUser(bool restricted) {
    calls_.add("setAppLovinAgeRestrictedUser", {{"value", restricted}});
}

void LocalMediation::setTapjoyUserConsent(std::string_view consent) {
    calls_.add("setTapjoyUserConsent", {{"value", consent}});
}

void LocalMediation::setEngineAdsGdprConsent(bool consent) {
    calls_.add("setEngineAdsGdprConsent", {{"value", consent}});
}

void LocalMediation::updateVungleConsentStatus(VungleConsent status) {
    // The record holds the status as its number.
    calls_.add("updateVungleConsentStatus", {{"value", static_cast<int>(status)}});
}

void LocalMediation::updateInMobiGdprConsent(const Entries& consent) {
    // The map makes the consent one JSON object of keys and texts, with a repeated key kept once.
    calls_.add("updateInMobiGdprConsent",
               {{"value", std::map<std::string, std::string>{consent.begin(), consent.end()}}});
}

}  // namespace zorbel
