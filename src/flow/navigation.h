#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Body;

/// The ways out of a scene: to the main menu, or out of the game. One serves the buttons of all the scene's
/// panels, from a node that stays active, so that hiding a panel cannot strand the player in the dark.
class SceneExit : public Script {
public:
    /// Carries the scene's fader.
    Ref<Node> fader;
    Ref<Body> zorbel;

    void exitTheGame();

protected:
    SceneExit() = default;

    /// Ends a pause, holds the Zorbel, fades the scene out and then loads the main menu.
    void leave();

private:
    void onStart() override;
    void onFrame() override;
    /// Runs in the dark, just before the load.
    virtual void beforeLoading() {}

    bool imLoadingNextLevel = false;
};

/// The level's ways out.
class quit_btn final : public SceneExit {
public:
    /// Leaving from it gives an interstitial its chance.
    Ref<Node> myCompletePanel;

    void goToMainMenu();

private:
    void beforeLoading() override;
};

/// The second introduction's. The first level is then the one to play next.
class quit_btn2IntroLvl final : public SceneExit {
public:
    void goToMainMenu();
};

/// The button that starts the level, or the second introduction, again at once.
class retry_btn : public Script {
public:
    void retryBtnWasPressed();
};

/// The second introduction's, which also fades a stroke's sound out when it shows.
class retry_btn2IntroLvl final : public retry_btn {
private:
    void onEnable() override;
};

}  // namespace zorbel
