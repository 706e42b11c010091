#pragma once

#include "engine/scene/script.h"
#include "flow/fade.h"

namespace zorbel {

/// Darkens the scene behind its complete panel, and leads on to the next scene. It shares its node with the
/// scene's fader.
class Dimmer : public Script {
public:
    /// A graphic over the whole screen; the opacity of its colour is the dim.
    Ref<Node> endOfLevelPanel;
    /// Shown when a dim has ended.
    Ref<Node> levelCompletedPanel;

    /// Starts to dim, or to lighten, and clears `finishedFadingLevel` until it ends.
    /// See Fade for the three numbers.
    void BeginFade(int direction, float myFadeSpeed, int myFadeDepth);
    /// Starts the dim behind the complete panel.
    void dim() { BeginFade(1, kDimSpeed, 80); }
    /// Starts to lift it.
    void undim() { BeginFade(-1, kDimSpeed, 100); }

protected:
    Dimmer() = default;

    /// Fades the scene out, and then calls loadNextScene.
    void leave();

private:
    static constexpr float kDimSpeed = 0.02f;

    void onFrame() override;
    void stepDim();

    /// Clears the screen of other panels when a dim has ended.
    virtual void hideOtherPanels() {}
    /// Another panel shows, and the dim waits for it to go.
    virtual bool waitsForAnotherPanel() const { return false; }
    virtual void loadNextScene() = 0;

    Fade fade_;
    bool itsMeWorking = false;
    bool imLoadingNextLevel = false;
};

/// The level's dimmer.
class endOfLevelFading final : public Dimmer {
public:
    Ref<Node> retryPanel, skipLevelPanel;

    /// The next-level action: a chance of an interstitial, the fade to black, and then the next level. The
    /// main menu comes instead when the mode is finished or the next level needs another skin.
    void endOfLevel2ndIntroscene();

private:
    void hideOtherPanels() override;
    void loadNextScene() override;
};

/// The second introduction's dimmer.
class endOfLevelFading2IntroLvl final : public Dimmer {
public:
    /// A pause in the run's last seconds holds the dim, so that the complete panel never comes up beside
    /// the pause panel, which stays up while the scene leaves through it.
    Ref<Node> pausePanel;

    /// The complete panel's button: it leaves for the main menu, with the first level to play next.
    void endOfLevel2ndIntroscene();

private:
    void loadNextScene() override;
    bool waitsForAnotherPanel() const override { return pausePanel->active(); }
};

}  // namespace zorbel
