#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/script.h"

namespace zorbel {

class Scrollbar;
class Text;
class Toggle;

/// The menu's gear button.
class gear_control final : public Script {
public:
    /// The privacy panel.
    Ref<Node> gearPanel;

    void gearWasPressed();
};

/// The privacy panel. Showing it withdraws the stored agreement and asks the player's age again, so its
/// node starts inactive. The node's animator has the bool "slide_out", and reaches "Idle" only once it has
/// slid out.
class gearPanel final : public Script {
public:
    Ref<Node> tapAnywhereButton;
    Ref<Node> modesPanel;
    /// The age question.
    Ref<Node> playerAgePanel;
    /// The greeting, to which a line with the advertising id is added.
    Ref<Text> heyText;
    /// Writes the menu's flag that a panel is open.
    std::function<void(bool)> setPanelOnScreen;
    /// The advertising id, as far as the menu knows it.
    std::function<std::string()> deviceID;

private:
    void onEnable() override;
    void onDisable() override;

    /// The greeting as the scene wrote it.
    std::optional<std::string> greeting_;
};

/// The agree button: it stores both consents and slides the panel out.
class iAgreeWithPrivacy final : public Script {
public:
    /// The privacy panel.
    Ref<Node> gearPanel;
    Ref<Toggle> allowPersonalizedAdsToggle;
    Ref<Toggle> allowAnalyticsToggle;
    Ref<Scrollbar> upperGDPRPanelScrollbar;

    void iAgreeWithPrivacyPolicyBtnPressed();

private:
    void onFrame() override;

    bool iStartedSlidingOut = false;
};

/// The disagree button: it withdraws both consents and quits.
class iDontAgreeWithPrivacyBTN final : public Script {
public:
    void iDontAgreeWithPrivacyBTNPressed();
};

/// Each sits beside a Toggle, and starts it from the stored consent.
class allowPersonalizedAdsToggle final : public Script {
    void onStart() override;
};
class allowAnalyticsToggle final : public Script {
    void onStart() override;
};

/// Sits beside a Scrollbar, and returns it to the start of its text whenever it is shown.
class GDPRPanelScrollbar final : public Script {
    void onEnable() override;
};

}  // namespace zorbel
