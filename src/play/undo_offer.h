#pragma once

#include "engine/scene/script.h"

namespace zorbel {

/// The retry panel's offer to undo the last five bounces for watching a video. It sits on an object that is
/// always active, since its start zeroes the counts by which the offer is made.
class redoLast5Bounces final : public Script {
public:
    // Set by the scene.
    Ref<Node> retryPanel, completePanel;
    /// The retry panel's buttons.
    Ref<Node> replayLast5Btn, mainMenuBtn, retryBtn;

    /// The undo button's handler.
    void showRewardVideo();

private:
    void onStart() override;
    void onFrame() override;
    Routine rearrangeRetryPanelWithoutRedo5();

    bool alreadyRedone5 = false;
};

}  // namespace zorbel
