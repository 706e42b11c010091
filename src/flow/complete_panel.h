#pragma once

#include "flow/level_panel.h"

namespace zorbel {

class Animator;
class Slider;
class Text;

/// The panel of a completed level: its title, its story, and the ways to go on.
class completePanel final : public LevelPanel {
public:
    /// The buttons.
    Ref<Node> videoDiamond, mainMenuBtn, nextLvlBtn, keepPlayingThisLvlBtn;
    /// Animates the video button.
    Ref<Animator> animat;
    Ref<Text> menuTitle;
    /// Names the skin that the next level needs, unless it is the active one.
    Ref<Text> neededSkinTB;
    /// The mission box.
    Ref<Node> ZorbelStoryTextBox;
    /// Carries the play frame.
    Ref<Node> screenEdges;
    Ref<Node> myBlackHole, bigStopWatchDial;

    /// The set-up of each showing. A skip runs it without one, for the achievement and the skin check.
    void completePanelOnEnable();
    /// The active skin allows the level to continue with.
    bool heHasTheNeededSkinToPlayTheNextLevel() const { return heHasTheCorrectSkinForThisLevel; }

private:
    void onStart() override;
    void onEnable() override { completePanelOnEnable(); }
    void onDisable() override;

    void checkSkin();
    void show();
    void arrange();

    bool heHasTheCorrectSkinForThisLevel = false;
};

/// The button that relaunches the Zorbel in a completed level. It waits until the sweep has emptied the bar.
class keepPlayingThisLvl final : public Script {
public:
    Ref<Slider> progressBar;
    Ref<Node> completePanelPanel;
    /// Carries the dimmer.
    Ref<Node> myFader;
    /// The button's label.
    Ref<Text> myTextObject;

    void keepPlayinThisLvlBtnPressed();

private:
    void onStart() override;
    void onFrame() override;
    /// Turns the label from grey to red.
    Routine changeColorOfKeepPlayingButton();
};

/// The second introduction's complete panel.
class completePanel2IntroLvl final : public Script {
public:
    /// For a level that borrows the panel to bind to its showing and hiding: they also keep the panel flag.
    void OldOnEnable();
    void OldOnDisable();

private:
    void onEnable() override;
};

}  // namespace zorbel
