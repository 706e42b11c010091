/*
 * Moves belt diamonds while play goes on, and handles the one touch that collects a diamond. That
 * touch adds to the level's shared count first, then passes the new count to the score text and
 * the progress bar, while later frames wait for the fade-out to end before the node is destroyed.
 */
#include "objects/spinning_diamond.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "flow/progress_bar.h"
#include "levels/level_state.h"
#include "objects/diamond_layout.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// World units a second.
constexpr float kScrollSpeed = 3;

}  // namespace

void spinningDiamond::onFrame() {
    if (isScrolling() && !game().pauseAfterRedoLast5 && !level().thereIsAPanelOnTheScreen()) scroll();
    if (iStartedFadeOut && node().get<Animator>().inState(states::kIdle)) node().destroy();
}

void spinningDiamond::scroll() {
    float& x = transform().localPosition.x;
    x += frameTime() * kScrollSpeed;
    const float end = kBeltReach * game().p3.x;
    // The overshoot is carried over, so the spacing on the belt does not depend on frame times: on
    // a belt from -10 to 10, 10.25 becomes -9.75.
    if (x > end) x = kBeltReach * game().p2.x + (x - end);
}

void spinningDiamond::onTriggerEnter(Node& other) {
    if (other.tag() != tags::kZorbel) return;
    // Turned off at once, or the diamond could be collected again while it fades.
    node().get<CircleCollider>().setEnabled(false);
    if (game().effectsAreOn()) node().get<AudioSource>().play();
    node().get<Animator>().setBool(kFadeOut, true);
    iStartedFadeOut = true;

    LvlVarHolder& lvl = level();
    int& collected = lvl.diamondsCollectedThisLevel;
    // With a multiplier of 3, a count of 4 becomes 7 inside the comfort zone and 5 outside it.
    collected += lvl.levelHasComfortZone && lvl.zorbelIsInTheComfortZone ? lvl.comfortMultiplier : 1;
    lvl.timeOfTheMostRecentDiamondCollection = now();
    if (Node* score = world().find(tags::kDiamondScore))
        score->get<Text>().setNumber(saturatingSum(game().diamonds, collected));

    if (Node* slider = world().find(tags::kProgressBar)) {
        auto& bar = slider->get<progressBar>();
        bar.progressUpdater(static_cast<float>(collected), progress::kDiamond);
        // Damage to the gate and diamonds add up: a gate down from 10 to 7 with 4 diamonds reports
        // 7.
        if (lvl.levelHasGate)
            bar.progressUpdater(static_cast<float>(lvl.gateInitialLife - lvl.gateLife + collected),
                                progress::kGateAndDiamond);
    }
}

}  // namespace zorbel
