#pragma once

#include "menu/list_panel.h"

namespace zorbel {

/// The modes panel: one wide button a mode.
class modesPanelListControl final : public ListPanel {
public:
    void buildModesPanel();

private:
    void buildRows() override { buildModesPanel(); }
    void onStart() override;
};

/// The two texts of a mode's button.
class modeListButton final : public Script {
public:
    Ref<Text> completionPercentText;
    Ref<Text> lvlsCompletedText;

    /// Fills them for the mode at a position of the mode table.
    void setText(int modeNr);
};

/// A mode's button: it opens the levels panel for the mode that its node is named after.
class modesMenuBtnClick final : public Script {
public:
    Ref<Node> levelsPanel;

    void modeMenuBtnPressed();
};

/// The modes panel's back button.
class modesHouseBtn final : public HouseButton {
public:
    void modesHouseBtnPressed() { slideOut(); }
};

/// The title screen's button that opens the modes panel. It presses itself after a mode was finished.
class mainMenuModesBtn final : public Script {
public:
    Ref<Node> modesPanel;

    void modesBtnPressed();

private:
    void onStart() override;
};

}  // namespace zorbel
