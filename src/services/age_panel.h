#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Toggle;

/// What the two answers to the age question share.
class AgeAnswer : public Script {
public:
    /// The age question, which either answer hides.
    Ref<Node> playerAgePanel;
    Ref<Toggle> allowPersonalizedAdsToggle;
    Ref<Toggle> allowAnalyticsToggle;
};

/// "16 or older": the player may set both consents. It switches neither back on.
class playerAgePanelYesBtn final : public AgeAnswer {
public:
    void yesBtnPressed();
};

/// "Below 16": both consents are switched off and locked.
class playerAgePanelNoBtn final : public AgeAnswer {
public:
    void noBtnPressed();
};

}  // namespace zorbel
