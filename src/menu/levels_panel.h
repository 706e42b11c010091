#pragma once

#include <string>

#include "menu/list_panel.h"

namespace zorbel {

class LevelStartFade;
struct LevelRow;
class MessageDialog;

/// The name of the picture that tells whether a level is locked, open or completed, which skin it needs,
/// and whether it is new.
std::string levelTilePicture(const LevelRow& level);

/// The levels panel: a grid of the levels of one mode.
class lvlPanelControl final : public ListPanel {
public:
    /// Shows how many of them are completed.
    Ref<Text> titleTextBox;
    /// Holds the tiles, and carries their grid layout.
    Ref<UiRect> levelContent;
    Ref<MessageDialog> myDialog;

    /// Chooses, by its number, the mode that the next showing lists.
    void setModeInLevelsMenu(int setThisMode) { myMode = setThisMode; }
    void buildLevelsPanel();

private:
    void buildRows() override { buildLevelsPanel(); }
    void onStart() override;

    int myMode = 0;
};

/// A tile of the grid: it starts the level that its node is named after. An analytics tracker sits beside it.
class levelButtonClick final : public Script {
public:
    Ref<LevelStartFade> endOfLevelPanel;
    Ref<MessageDialog> myDialog;

    void lvlButtonClick();

private:
    void onCreate() override;
    void refuseForSkin(const LevelRow& level);
};

/// The levels panel's back button.
class levelsHouseButton final : public HouseButton {
public:
    /// Where it leads back to.
    Ref<Node> modesPanel;

    void levelsHouseBtnPressed();
};

}  // namespace zorbel
