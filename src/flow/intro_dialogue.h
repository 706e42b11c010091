#pragma once

#include <cstddef>

#include "engine/scene/script.h"

namespace zorbel {

class Text;

/// The first introduction: each tap on the Zorbel makes it pulse and answer back, until it has had enough
/// and leaves for the second introduction. It sits on the Zorbel.
class IntroDialogue : public Script {
public:
    // Set by the scene.
    /// Transparent at first.
    Ref<Text> myTextBox;
    /// Carries the scene's fader.
    Ref<Node> myFader;
    /// Without one the back key does nothing.
    Ref<Node> pausePanel;

    /// One tap. While the text fades, it only brings the text back.
    void zorbelTouchAction();
    /// The same, for whatever reports touches by itself.
    void OnTouchDown() { zorbelTouchAction(); }
    void pauseGame();
    void continueGame();

    /// No message shows, there are more to come, and the game is not paused.
    bool awaitsATap() const;

protected:
    IntroDialogue() = default;

    /// The pulse begins.
    virtual void playScaleSound() {}
    /// Gives the Zorbel a scale, in x and y.
    virtual void applyScale(float scale);
    virtual void beforeNextScene() {}

private:
    void onPress() override { zorbelTouchAction(); }
    void onFrame() override;
    void pulse();
    void fadeText();
    void leave();
    bool paused() const { return pausePanel && pausePanel->active(); }
    bool iReachedFinalMessage() const;

    /// The messages shown so far.
    std::size_t tapCounter = 0;
    /// A pulse runs, and is in its first half.
    bool zorbelReactsToClick = false;
    bool zorbelIsGrowing = false;
    /// The first message, which comes in faster than the others, has fully appeared.
    bool iFinishedFadingIn = true;
    bool iCanChangeText = true;
    /// In game seconds.
    float lastTapTime = 0;
    /// Seconds since the last message.
    float timer = 0;
    bool iAlreadyStartedFadingOutThisScene = false;
    bool iAlreadyLoadedNextScene = false;
};

/// The dialogue in full dress: the pulse sounds, from the audio source on its node, and the halo swells too.
class tapOnZorbelIntroduction final : public IntroDialogue {
public:
    Ref<Node> secondParticleSystemObject;

private:
    void onCreate() override;
    void onStart() override;
    void playScaleSound() override;
    void applyScale(float scale) override;
    void beforeNextScene() override;
};

/// The bare dialogue, for a scene with any fader.
class tapOnZorbelIntroduction2IntroLvl final : public IntroDialogue {
    void onStart() override;
};

}  // namespace zorbel
