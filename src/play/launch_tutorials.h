#pragma once

#include "engine/scene/node.h"

namespace zorbel {

class Animator;

/// The states in which the mirror and the hand of a drawing tutorial fade out.
struct FadeOutStates {
    std::string_view mirror, hand;
};
inline constexpr FadeOutStates kLevel1FadeOut{"1stLevelTutorialMirrorFadeOut", "Level01MovingHandFadeOut"};
inline constexpr FadeOutStates kConsumeVerticesFadeOut{"consumeVerticesInstructionsMirrorFadeOut",
                                                       "consumeVerticesMovingHandFadeOut"};
inline constexpr FadeOutStates kBetweenRipplesFadeOut{"mirrorBetweenRipplesMirrorFadeOut",
                                                      "mirrorBetweenRipplesmovingHandFadeOut"};

/// The overlays that the taps before a level's launch bring up and send away.
class LaunchTutorials {
public:
    // Set by the scene.
    /// The mirrors of the three tutorials in which a hand draws one, and their hands, which have animators
    /// too.
    Ref<Animator> tutorialMirrorAnim, consumeVerticesTutorialAnim, mirrorBetweenRipplesTutorialAnim;
    Ref<Node> movingTutorialHand, consumeVerticesMovingHandTutorial, mirrorBetweenRipplesMovingHandTutorial;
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

private:
    void startPlayingLevel1Tutorial() const;
    void startPlayingConsumeVerticesTutorial() const;
    void startPlayingMirrorBetweenRipplesTutorial() const;
    /// Each lets its tutorial fade out.
    void hideLevel1Tutorial() const;
    void hideConsumeVerticesTutorial() const;
    void hideMirrorBetweenRipplesTutorial() const;
    void hideSlowAndGarbageTutorial() const;
};

}  // namespace zorbel
