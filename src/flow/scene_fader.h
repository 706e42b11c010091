#pragma once

#include "engine/scene/script.h"
#include "flow/fade.h"

namespace zorbel {

/// Fades its scene in from black once it has loaded, and out to black before the next one. It runs on real
/// time, so a pause never holds the screen dark.
class SceneFader : public Script {
public:
    /// Starts a fade from the present opacity, and clears `finishedFadingLevel` until it ends.
    /// See Fade for the three numbers.
    void BeginFade(int direction, float myFadeSpeed, int myFadeDepth);
    /// Starts the fade to black that precedes a change of scene. Nothing can be pressed from then on.
    void fadeOut() { BeginFade(1, 0.013f, 100); }

    /// A fade to black is running or has ended.
    bool isFadingOut() const { return fade_.darkens() && fade_.fadeDepth >= 99; }
    /// It has ended. Loaders ask this, since any other fader may set `finishedFadingLevel` earlier.
    bool hasFadedOut() const { return isFadingOut() && fade_.hasReached(alpha); }

protected:
    SceneFader() = default;
    void onOverlay(Overlay& overlay) override;

private:
    void onSceneLoaded() override;

    Fade fade_;
    /// A new scene starts covered.
    float alpha = 1;
};

/// The fader of the two introductions.
class Fading2IntroLvl final : public SceneFader {};

/// The level's fader. It takes the level's music with it, and rests while a completed level is kept playing.
class Fading final : public SceneFader {
private:
    void onFrame() override;
    void onOverlay(Overlay& overlay) override;

    bool iStoppedSound = false;
};

}  // namespace zorbel
