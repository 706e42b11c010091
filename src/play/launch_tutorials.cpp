/*
 * Decides which tutorial animations and bubbles accompany the taps before a launch. hideAtStart
 * clears the stage, afterTap starts and fades the animated mirrors and hands by the number of
 * texts left, and showAtReveal brings up the bubbles that the level's configuration asks for. The
 * methods keep no state of their own: they work from the level state, the game's level key and the
 * scene nodes, so the caller must supply the order.
 */
#include "play/launch_tutorials.h"

#include "engine/animation/animator.h"
#include "levels/level_state.h"
#include "play/bubbles.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// What the hint bubble says before the launch; nothing after the first four levels.
std::string_view openingHint(std::string_view key) {
    if (key == levelKey(1, 1) || key == levelKey(1, 2)) return kOneMirrorHint;
    if (key == levelKey(1, 3) || key == levelKey(1, 4)) return "Create mirrors\nnot too close\nto ZORBEL";
    return {};
}

// The bool is written in both cases, so a bubble that is not presented is left in the mode for
// brief refusals.
void presentAid(Node& bubble, std::string_view text, bool presented) {
    presented ? showBubble(bubble, text) : bubble.setActive(false);
    bubble.get<Animator>().setBool(kPresentationMode, presented);
}

// Switches the mirror's node, its animator and the hand together, so that neither half of a
// tutorial is left on screen alone.
void setShown(Animator& mirror, Node& hand, bool shown) {
    mirror.node().setActive(shown);
    mirror.setEnabled(shown);
    hand.setActive(shown);
}

// Besides setting each bool it jumps straight to the fade-out state, so the fade does not wait for
// a transition. The nodes are not deactivated here.
void fadeOut(Animator& mirror, Node& movingHand, FadeOutStates states) {
    mirror.setBool("mirrorGoOut", true);
    mirror.play(states.mirror);

    auto& hand = movingHand.get<Animator>();
    debugLog("handGoOut={}", trueOrFalse(hand.getBool("handGoOut")));
    hand.setBool("handGoOut", true);
    debugLog("handGoOut={}", trueOrFalse(hand.getBool("handGoOut")));
    hand.play(states.hand);
}

}  // namespace

void LaunchTutorials::hideAtStart() const {
    setShown(*tutorialMirrorAnim, *movingTutorialHand, false);
    setShown(*consumeVerticesTutorialAnim, *consumeVerticesMovingHandTutorial, false);
    setShown(*mirrorBetweenRipplesTutorialAnim, *mirrorBetweenRipplesMovingHandTutorial, false);
    // The parent is what gets hidden, and showHint is what activates it again; activating the
    // bubble alone would leave it invisible.
    ZorbelBasicTutorialPanel->parent()->setActive(false);
    MultipleReflectionsTutorialPanel->setActive(false);
}

// With three texts textsLeft runs 2, 1, 0, -1. The vertex and ripple tutorials start at 1 and fade
// at 0, while the first level's starts at 0 and fades at -1. The limits are inequalities, so later
// taps pass through both calls again. Starting stands before fading in each pair, because the fade
// needs active nodes and enabled animators.
void LaunchTutorials::afterTap(int textsLeft) const {
    // Each is shown with one tap and faded with the next.
    if (game().theLevel.starts_with(keyPrefix(kFirstLevel))) {
        if (textsLeft <= 0) startPlayingLevel1Tutorial();
        if (textsLeft < 0) hideLevel1Tutorial();
    }
    if (level().enableConsumeVerticesTutorial) {
        if (textsLeft <= 1) startPlayingConsumeVerticesTutorial();
        if (textsLeft < 1) hideConsumeVerticesTutorial();
    }
    if (level().enableMirrorBetweenRipplesTutorial) {
        if (textsLeft <= 1) startPlayingMirrorBetweenRipplesTutorial();
        if (textsLeft < 1) hideMirrorBetweenRipplesTutorial();
    }
    if (level().enableSlowAndGarbageTutorial && textsLeft < 0) hideSlowAndGarbageTutorial();
}

void LaunchTutorials::startPlayingLevel1Tutorial() const {
    setShown(*tutorialMirrorAnim, *movingTutorialHand, true);
}

void LaunchTutorials::startPlayingConsumeVerticesTutorial() const {
    setShown(*consumeVerticesTutorialAnim, *consumeVerticesMovingHandTutorial, true);
}

void LaunchTutorials::startPlayingMirrorBetweenRipplesTutorial() const {
    setShown(*mirrorBetweenRipplesTutorialAnim, *mirrorBetweenRipplesMovingHandTutorial, true);
}

void LaunchTutorials::hideLevel1Tutorial() const {
    fadeOut(*tutorialMirrorAnim, *movingTutorialHand, kLevel1FadeOut);
}

void LaunchTutorials::hideConsumeVerticesTutorial() const {
    fadeOut(*consumeVerticesTutorialAnim, *consumeVerticesMovingHandTutorial, kConsumeVerticesFadeOut);
}

void LaunchTutorials::hideMirrorBetweenRipplesTutorial() const {
    fadeOut(*mirrorBetweenRipplesTutorialAnim, *mirrorBetweenRipplesMovingHandTutorial,
            kBetweenRipplesFadeOut);
}

void LaunchTutorials::hideSlowAndGarbageTutorial() const {
    for (const Ref<Node>& bubble : {slowTutorial, garbageTutorial})
        bubble->get<Animator>().setBool("goIdle", true);
}

void LaunchTutorials::showAtReveal() const {
    const LvlVarHolder& config = level();
    if (config.enableBlueRippleTutorial) blueRippleTutorial->setActive(true);

    const std::string_view hint = openingHint(game().theLevel);
    // An empty hint means the level has none, and the panel then stays as hideAtStart left it.
    if (config.enableZorbelBasicTutorial && !hint.empty()) showHint(*ZorbelBasicTutorialPanel, hint);

    if (config.enableMultipleReflectionsTutorialPanel) {
        if (config.lvlHasHexagon || config.hexagonUp || config.hexagonDown || config.levelHasGate)
            showBubble(*MultipleReflectionsTutorialPanel, kCrystalBounceText);
        // Both cases use the same bubble, so on a level with a crystal and a comfort zone this
        // later text replaces the first.
        if (config.levelHasComfortZone) showBubble(*MultipleReflectionsTutorialPanel, kComfortBounceText);
    }

    // Written either way, so the bubble is also taken down when the level has no stopwatch, mirror
    // count or vertex count to explain.
    bottomPanelTutorial->setActive(
        config.enableBottomPanelTutorialPanel &&
        (config.lvlHasStopWatchObject || config.levelHasMirrorCount || config.levelHasVertexCount));

    // Worked out once for both bubbles: presenting the slow one makes it active, and a second
    // check would then refuse the garbage one. If the slow bubble is already visible, the result
    // is false and both are taken down.
    const bool presented = config.enableSlowAndGarbageTutorial && !slowTutorial->activeInHierarchy();
    presentAid(*slowTutorial, "Will slow\nZORBEL\nby 2 speed", presented);
    presentAid(*garbageTutorial, "Will delete\nan existing\nmirror", presented);
}

}  // namespace zorbel
