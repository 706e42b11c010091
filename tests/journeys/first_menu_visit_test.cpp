/*
 * Walks through the age question and the privacy agreement as a player who has not agreed yet, and
 * checks which consents are stored. Calling start again shows what a later visit remembers.
 */
#include "support/menu_test.h"

namespace zorbel {
namespace {

class FirstMenuVisit : public MenuTest {
protected:
    FirstMenuVisit() {
        startInMenu([](singleton& state) { state.heAgreedWithPrivacy = false; });
    }
};

TEST_F(FirstMenuVisit, AsksTheAgeThenTheAgreementAndOnlyThenStartsALevel) {
    // The agreement button lies under the age question, so this press must have no effect, and
    // going back must not quit the game.
    press("iAgreeWithPrivacy");
    pressBack();
    EXPECT_FALSE(game().heAgreedWithPrivacy) << "the age question lies on top";
    EXPECT_FALSE(play->world().quitting());

    press("playerAgePanelYesBtn");
    press("allowPersonalizedAdsToggle");
    press("iAgreeWithPrivacy");
    tapToStart();
    EXPECT_EQ(levelStarted(), kFirstLevel);

    start();
    EXPECT_FALSE(shows("iAgreeWithPrivacy"));
    EXPECT_FALSE(game().personalizedAds);
    EXPECT_TRUE(game().collectAnalytics);
}

TEST_F(FirstMenuVisit, BelowSixteenLocksBothConsentsUntilThePanelIsOpenedAgain) {
    const auto answer = [&](std::string_view ageButton) {
        // The same presses give different results: after the No button the analytics toggle
        // changes nothing, after the Yes button it switches consent on.
        for (const std::string_view button : {ageButton, {"allowAnalyticsToggle"}, {"iAgreeWithPrivacy"}})
            press(button);
        EXPECT_TRUE(game().heAgreedWithPrivacy);
        EXPECT_TRUE(shows("tapAnywhereButton"));
        EXPECT_FALSE(game().personalizedAds);
    };
    answer("playerAgePanelNoBtn");
    EXPECT_TRUE(game().playerIsBelowAge16);
    EXPECT_FALSE(game().collectAnalytics);

    press("GDPRButton");
    EXPECT_FALSE(game().heAgreedWithPrivacy);
    // The whole text has to match: one line of any content, then the identifier line.
    EXPECT_THAT(textOf("heyText"), testing::MatchesRegex("[^\n]+\nIDA: [-0-9a-f]+"));
    answer("playerAgePanelYesBtn");
    EXPECT_TRUE(game().collectAnalytics);
}

TEST_F(FirstMenuVisit, DisagreeingQuitsAndIsAskedAgain) {
    press("playerAgePanelYesBtn");
    press("iDontAgreeWithPrivacyBTN");
    EXPECT_TRUE(play->world().quitting());
    start();
    EXPECT_TRUE(shows("playerAgePanelYesBtn"));
    EXPECT_FALSE(game().personalizedAds || game().collectAnalytics);
}

}  // namespace
}  // namespace zorbel
