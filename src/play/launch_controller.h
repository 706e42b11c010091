#pragma once

#include "engine/scene/script.h"
#include "play/intro_launcher.h"
#include "play/launch_tutorials.h"

namespace zorbel {

class Text;

/// Sits on a level's Zorbel. It prepares the run, answers each tap with the next intro text, reveals the play
/// area with the last one, and launches the Zorbel at the tap after that. In a scene with the second
/// introduction's name it waits for that scene's texts instead, inside a plain frame.
class ball_start final : public Script {
public:
    // Set by the scene.
    /// May be empty.
    Ref<Node> pausePanel;
    /// Shown at the launch.
    Ref<Node> scorePanel;
    Ref<Text> missionStatementTextBox;
    /// The objects that carry the mask manager, the frame, the two aids, the object manager and the speed
    /// symbol.
    Ref<Node> screenLayoutManager, screenEdges, mySlowButton, myGarbageButton, myLvlObjectManager,
        speedSymbol;
    Ref<Node> myParticleCatcherGameObject;
    LaunchTutorials tutorials;

private:
    void onStart() override;
    void onFrame() override;
    void onPress() override;

    bool inSecondIntro() const;
    void drawScreenEdges();
    /// Launches in any direction.
    void launchAfterTexts();
    Vec2 chooseLaunchDirection();
    void activateSkinLevel();
    /// Saves this level as the one to continue with, and tells the analytics.
    void recordLevelStart();
    void clickOnZorbel(int textsLeft);
    void revealThePlayArea();
    Routine startMovingZorbel();
    Routine disableZorbelScaleAnimation();

    /// The launch direction, of any length.
    Vec2 v2;
    bool iReveledThePlayArea = false;
    bool iAlreadyGaveItADirection = false;
    IntroPrelude prelude_;
};

}  // namespace zorbel
