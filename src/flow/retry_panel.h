#pragma once

#include <string>

#include "flow/level_panel.h"

namespace zorbel {

class Text;

/// The three buttons of a retry panel.
struct RetryButtons {
    Ref<Node> mainMenuBtn, replayLast5Btn, retryBtn;

    /// Shows the undo between the other two, or hides it and lets them close up.
    void arrange(bool withUndo) const;
};

/// The panel of a failed run. It names the reason, and may offer the undo and the skip.
class RetryPanelOnEnable final : public LevelPanel, public RetryButtons {
public:
    /// The title.
    Ref<Text> myFailText;
    /// On the undo button: an image, the picture it shows, and a price that stays switched off.
    Ref<Node> symbolForReplay5;
    std::string adVideoSymbol;
    Ref<Text> diamondPriceOfRedo5;
    /// The skip offer, which carries an animator, and its price.
    Ref<Node> skipLevelPanel;
    Ref<Text> skipLevelPrice;
    /// These carry the level's counters.
    Ref<Node> CountingVertices, CountingMirrors;
    Ref<Node> completePanel;

private:
    void onStart() override { doTheTitle(); }
    void onEnable() override;
    void onDisable() override { uncoverLevel(); }

    void doTheTitle();
    void offerUndo();
    /// Counts the failures in a row, and from the fifth on shows the skip offer.
    Routine doSkipLevelMagic();
};

/// The second introduction's retry panel.
class RetryPanelOnEnable2IntroLvl final : public Script, public RetryButtons {
public:
    /// The display of the reflections.
    Ref<Text> nrBounces;

private:
    void onEnable() override;
    void onDisable() override { markPanel(false); }
};

}  // namespace zorbel
