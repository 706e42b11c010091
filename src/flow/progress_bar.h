#pragma once

#include <string_view>

#include "engine/scene/script.h"

namespace zorbel {

class Slider;

/// Shows how far the player has come towards the level's target, and completes the level when it is full.
/// Its node is tagged `tags::kProgressBar`.
class progressBar final : public Script {
public:
    /// Setting it to 1 completes the level without a progress event.
    Ref<Slider> myProgressBar;
    /// One puff of the sweep along the bar; it removes itself.
    Template psPrefab;
    Ref<Node> theZorbel;
    /// These carry the dimmer with the scene's fader, and the diamond converter.
    Ref<Node> myFader, myDiamondManager;
    Ref<Node> myBlackHole, myCompletePanel;

    /// Reports the amount reached so far of one of the kinds in `progress::`. Only the level's own kind
    /// counts, and only until the level is completed.
    void progressUpdater(float value, std::string_view gameEvent);
    /// The last amount that counted.
    float gimmeCurrentProgress() const { return currentProgress; }
    /// Goes back to an earlier amount.
    void updateProgressFromRedoLast5Bounces(float pastProgress);
    /// The share of the target that has been reached; it may pass 1.
    float calculateProgress() const;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    /// Unlocks what follows the level, and saves.
    void completeLevel();
    /// One frame of the freeze, the panel, the sweep, the conversion and the dim.
    void followUp();
    void freezeZorbel();
    Routine playParticlesComplete();

    float currentProgress = 0;
    float startTime = 0;
    /// The level is completed, and a full bar does not complete it again.
    bool iAmLoadingTheNextScene = false;
    /// Keeping on playing has allowed its one further completion.
    bool iMadeItTrueAfterContinueLvl = false;

    // The follow-up.
    bool itsMeWorking = false;
    /// Seconds since the completion.
    float timer = 0;
    bool iPlayedTheScoreParticles = false;
    bool iAlreadyStartedFadingOutThisScene = false;
};

}  // namespace zorbel
