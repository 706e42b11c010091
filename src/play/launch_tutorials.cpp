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

void presentAid(Node& bubble, std::string_view text, bool presented) {
    presented ? showBubble(bubble, text) : bubble.setActive(false);
    bubble.get<Animator>().setBool(kPresentationMode, presented);
}

}  // namespace

void DrawingTutorial::setShown(bool shown) const {
    mirrorAnim->node().setActive(shown);
    mirrorAnim->setEnabled(shown);
    movingHand->setActive(shown);
}

void DrawingTutorial::fadeOut() const {
    mirrorAnim->setBool("mirrorGoOut", true);
    mirrorAnim->play(mirrorFadeOut);

    auto& hand = movingHand->get<Animator>();
    debugLog("handGoOut={}", trueOrFalse(hand.getBool("handGoOut")));
    hand.setBool("handGoOut", true);
    debugLog("handGoOut={}", trueOrFalse(hand.getBool("handGoOut")));
    hand.play(handFadeOut);
}

void LaunchTutorials::hideAtStart() const {
    for (const DrawingTutorial* tutorial : {&firstLevel, &consumeVertices, &mirrorBetweenRipples})
        tutorial->setShown(false);
    ZorbelBasicTutorialPanel->parent()->setActive(false);
    MultipleReflectionsTutorialPanel->setActive(false);
}

void LaunchTutorials::afterTap(int textsLeft) const {
    // Each is shown with one tap and faded with the next.
    const auto run = [&](const DrawingTutorial& tutorial, int shownAt) {
        if (textsLeft <= shownAt) tutorial.setShown(true);
        if (textsLeft < shownAt) tutorial.fadeOut();
    };
    if (game().theLevel.starts_with("0101")) run(firstLevel, 0);
    if (level().enableConsumeVerticesTutorial) run(consumeVertices, 1);
    if (level().enableMirrorBetweenRipplesTutorial) run(mirrorBetweenRipples, 1);

    if (textsLeft >= 0 || !level().enableSlowAndGarbageTutorial) return;
    for (const Ref<Node>& bubble : {slowTutorial, garbageTutorial})
        bubble->get<Animator>().setBool("goIdle", true);
}

void LaunchTutorials::showAtReveal() const {
    const LvlVarHolder& config = level();
    if (config.enableBlueRippleTutorial) blueRippleTutorial->setActive(true);

    const std::string_view hint = openingHint(game().theLevel);
    if (config.enableZorbelBasicTutorial && !hint.empty()) showHint(*ZorbelBasicTutorialPanel, hint);

    if (config.enableMultipleReflectionsTutorialPanel) {
        if (config.lvlHasHexagon || config.hexagonUp || config.hexagonDown || config.levelHasGate)
            showBubble(*MultipleReflectionsTutorialPanel, kCrystalBounceText);
        if (config.levelHasComfortZone) showBubble(*MultipleReflectionsTutorialPanel, kComfortBounceText);
    }

    bottomPanelTutorial->setActive(
        config.enableBottomPanelTutorialPanel &&
        (config.lvlHasStopWatchObject || config.levelHasMirrorCount || config.levelHasVertexCount));

    const bool presented = config.enableSlowAndGarbageTutorial && !slowTutorial->activeInHierarchy();
    presentAid(*slowTutorial, "Will slow\nZORBEL\nby 2 speed", presented);
    presentAid(*garbageTutorial, "Will delete\nan existing\nmirror", presented);
}

}  // namespace zorbel
