#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class Slider;

/// The edge of the play area, which ends the run; it also pauses and resumes the game. This is what a level
/// and the second introduction share.
class PlayAreaEdge : public Script {
public:
    // Set by the scene.
    /// The Zorbel.
    Ref<Node> myCollisionGameObject;
    /// Carries the end-of-level dimmer.
    Ref<Node> myFader;
    /// Without a pause panel the back key does nothing.
    Ref<Node> pausePanel, retryPanel;

    virtual void pauseGame();
    virtual void continueGame();

protected:
    void onStart() override;

    /// The back key went down, and nothing that the two scenes share stands against a pause: a pause that
    /// came in the frame of a scene's load would outlast the scene it was meant for.
    bool wantsPauseToggled() const;
    void togglePause();
    /// Completes the second introduction, if that is the scene and the run was good enough.
    bool completeIntroduction();
    /// True once, when the completed introduction is to be dimmed. Call it every frame.
    bool timeToDim();

    /// The game time at which the scene started.
    float startTime = 0;
    bool iAlreadyStartedFadingOutThisScene = false;

private:
    bool iAmLoadingTheNextScene = false;
    /// Seconds since then.
    float timer = 0;
};

/// The edge of a level.
class screenEdges final : public PlayAreaEdge {
public:
    // Set by the scene.
    Ref<Slider> myProgressBar;
    Ref<Node> myBlackHole, myStopWatch;

    /// Ends the run, if it is the Zorbel that collided and the run is still going.
    void endOfTheShow(const Collision& collision, bool ZorbelIsInBlackHole);
    /// The next touch of the edge ends the run again.
    void allowRetryPanelToShowUpAgain() { iAlreadyStartedShowClosing = false; }
    /// Does nothing while a panel is on the screen.
    void pauseGame() override;

private:
    void onFrame() override;
    void onCollision(const Collision& collision) override;
    Routine doTheShowClosing(bool ZorbelIsInTheBlackHole);

    bool iAlreadyStartedShowClosing = false;
};

/// The edge of the second introduction.
class screenEdges2IntroLvl final : public PlayAreaEdge {
public:
    /// Carries the converter of bounces into diamonds.
    Ref<Node> myDiamondManager;

    /// Also brings back a retry panel that the pause has hidden, or that waited for it.
    void continueGame() override;
    void restoreRetryPanel() { retryPanel->setActive(retryPanelWasActive); }

private:
    void onFrame() override;
    void onCollision(const Collision& collision) override;
    /// The pause panel shows, or stays up while the scene leaves through it: the retry panel waits for it
    /// to go.
    bool pauseShows() const { return pausePanel->active(); }

    bool retryPanelWasActive = false;
};

}  // namespace zorbel
