#pragma once

#include "engine/scene/node.h"

namespace zorbel {

class Animator;

/// A tutorial in which a hand draws a mirror. Both have an animator with a state in which they fade out.
struct DrawingTutorial {
    Ref<Animator> mirrorAnim;
    Ref<Node> movingHand;
    std::string mirrorFadeOut, handFadeOut;

    void setShown(bool shown) const;
    void fadeOut() const;
};

/// The overlays that the taps before a level's launch bring up and send away. Set by the scene.
struct LaunchTutorials {
    DrawingTutorial firstLevel{.mirrorFadeOut = "1stLevelTutorialMirrorFadeOut",
                               .handFadeOut = "Level01MovingHandFadeOut"};
    DrawingTutorial consumeVertices{.mirrorFadeOut = "consumeVerticesInstructionsMirrorFadeOut",
                                    .handFadeOut = "consumeVerticesMovingHandFadeOut"};
    DrawingTutorial mirrorBetweenRipples{.mirrorFadeOut = "mirrorBetweenRipplesMirrorFadeOut",
                                         .handFadeOut = "mirrorBetweenRipplesmovingHandFadeOut"};
    /// The hint bubble, whose parent is hidden with it.
    Ref<Node> ZorbelBasicTutorialPanel;
    Ref<Node> MultipleReflectionsTutorialPanel, blueRippleTutorial, bottomPanelTutorial;
    /// The aids' bubbles.
    Ref<Node> slowTutorial, garbageTutorial;

    void hideAtStart() const;
    /// After a tap that leaves `textsLeft` intro texts to be shown; -1 after the tap that launches.
    void afterTap(int textsLeft) const;
    /// Shows those that go with the reveal of the play area.
    void showAtReveal() const;
};

}  // namespace zorbel
