/*
 * Builds the privacy panel out of its components and plays through opening it, answering the age
 * question and agreeing or disagreeing. The age answer locks or unlocks the two toggles, and
 * agreeing carries their state into the settings and on to the ad and analytics services. The
 * steps go in the order open, answer, agree, because opening puts the age question up again. A new
 * run started afterwards shows what was saved.
 */
#include "services/privacy_panel.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "services/age_panel.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace zorbel {
namespace {

using testing::ElementsAre;

/// The panel's components on bare nodes, without the menu around them.
class ConsentComponents : public GameTest {
protected:
    void SetUp() override {
        start();
        root = play->world().spawn([this](Node& node) { build(node); });
    }

    void build(Node& menu) {
        Node& node = menu.addChild("panel");
        // The components are added and wired while the panel is inactive; the gear press is what
        // shows it.
        node.setActive(false);
        menu.add<gear_control>().gearPanel = node;
        Animator& animator = node.add<Animator>();
        animator.addState("Shown").when("slide_out", "Out");
        // The slide out lasts 0.3 s, which the one-second wait after agreeing covers.
        animator.addState("Out", 0.3f).then("Idle");
        animator.addState("Idle");

        panel = node.add<gearPanel>();
        panel->tapAnywhereButton = menu.addChild("tapAnywhere");
        panel->modesPanel = menu.addChild("modes");
        panel->modesPanel->setActive(false);
        panel->playerAgePanel = node.addChild("age");
        panel->heyText = node.addChild("greeting").add<Text>("Hey");
        // Both hooks go through the fixture, so a test can watch the flag and swap the id between
        // two openings.
        panel->setPanelOnScreen = [this](bool open) { panelOnScreen = open; };
        panel->deviceID = [this] { return deviceID; };

        ads = node.addChild("ads").add<Toggle>();
        ads->node().add<allowPersonalizedAdsToggle>();
        analytics = node.addChild("analytics").add<Toggle>();
        analytics->node().add<allowAnalyticsToggle>();
        // The two answers share a base type, so one loop wires both to the same age panel and
        // toggles.
        for (AgeAnswer* answer : std::initializer_list<AgeAnswer*>{&node.add<playerAgePanelYesBtn>(),
                                                                   &node.add<playerAgePanelNoBtn>()}) {
            answer->playerAgePanel = panel->playerAgePanel;
            answer->allowPersonalizedAdsToggle = ads;
            answer->allowAnalyticsToggle = analytics;
        }

        node.add<iDontAgreeWithPrivacyBTN>();
        auto& agreement = node.add<iAgreeWithPrivacy>();
        agreement.gearPanel = node;
        agreement.allowPersonalizedAdsToggle = ads;
        agreement.allowAnalyticsToggle = analytics;
        agreement.upperGDPRPanelScrollbar = addScrollbar(node.addChild("terms"));
    }

    static Scrollbar& addScrollbar(Node& node) {
        node.add<UiRect>();
        Scrollbar& bar = node.add<Scrollbar>();
        bar.view = node.add<ScrollView>();
        bar.view->content = node.addChild("content").add<UiRect>();
        bar.handle = node.addChild("handle").add<UiRect>();
        return bar;
    }

    template <class T>
    T& part() {
        return root->getBelow<T>();
    }

    void openAndAnswer(bool oldEnough) {
        part<gear_control>().gearWasPressed();
        play->wait(1);
        ASSERT_TRUE(panel->playerAgePanel->activeInHierarchy());
        EXPECT_TRUE(panelOnScreen);
        // Opening withdraws an earlier agreement: this also holds when the panel is opened again
        // after agreeing.
        EXPECT_FALSE(game().heAgreedWithPrivacy);
        oldEnough ? part<playerAgePanelYesBtn>().yesBtnPressed() : part<playerAgePanelNoBtn>().noBtnPressed();
    }

    /// The calls that agreeing makes.
    ServiceCalls agree() {
        // Throws away the calls recorded before, so that only those of agreeing are returned.
        play->host().services().calls().take();
        part<iAgreeWithPrivacy>().iAgreeWithPrivacyPolicyBtnPressed();
        play->wait(1);
        EXPECT_FALSE(panel->live() || panelOnScreen);
        EXPECT_TRUE(panel->tapAnywhereButton->active());
        return ServiceCalls{*play};
    }

    // The hooks reach this fixture's members, which are destroyed before those of the base class,
    // so the run is quit while they still exist.
    void TearDown() override { quit(); }

    Ref<Node> root;
    Ref<gearPanel> panel;
    Ref<Toggle> ads, analytics;
    bool panelOnScreen = false;
    std::string deviceID = "N/A";
};

TEST_F(ConsentComponents, EachOpeningAsksAfreshAndAgreeingStoresTheToggles) {
    openAndAnswer(true);
    EXPECT_EQ(panel->heyText->text, "Hey\nIDA: N/A");
    // Both toggles are on after the older answer, so one click turns the ads off and leaves
    // analytics on.
    ads->click();
    const ServiceCalls made = agree();
    EXPECT_THAT(made.of("setTapjoyUserConsent", "value"), ElementsAre("0"));
    EXPECT_THAT(made.of("setAnalyticsEnabled", "value"), ElementsAre(true));

    deviceID = "1234";
    openAndAnswer(true);
    // The new id takes the place of the one from the first opening and is not added below it.
    EXPECT_EQ(panel->heyText->text, "Hey\nIDA: 1234");
    agree();

    start();
    EXPECT_TRUE(game().heAgreedWithPrivacy && game().collectAnalytics);
    EXPECT_FALSE(game().personalizedAds);
}

TEST_F(ConsentComponents, BelowSixteenLocksBothConsentsOffAndAnOlderAnswerOnlyUnlocksThem) {
    openAndAnswer(false);
    EXPECT_FALSE(ads->interactable || analytics->interactable);
    const ServiceCalls made = agree();
    EXPECT_THAT(made.of("setAppLovinAgeRestrictedUser", "value"), ElementsAre(true));
    EXPECT_FALSE(game().personalizedAds || game().collectAnalytics);

    // The older answer makes the toggles clickable again but does not switch them back on, so each
    // consent then takes a click.
    openAndAnswer(true);
    EXPECT_TRUE(ads->interactable && analytics->interactable);
    EXPECT_FALSE(ads->isOn || analytics->isOn || game().playerIsBelowAge16);
}

TEST_F(ConsentComponents, DisagreeingWithdrawsEverythingAndQuits) {
    openAndAnswer(true);
    part<iDontAgreeWithPrivacyBTN>().iDontAgreeWithPrivacyBTNPressed();
    EXPECT_TRUE(play->world().quitting());

    // A new run shows that the withdrawal was saved before the quit and not just set in memory.
    start();
    EXPECT_FALSE(game().heAgreedWithPrivacy || game().personalizedAds || game().collectAnalytics);
}

}  // namespace
}  // namespace zorbel
