/*
 * Shows in two independent ways whether the next bounce is FAST, by polling the level state each
 * frame. The frame's line drifts between white and green once the borders are visible, while the
 * sign's animator and sound are started, faded and stopped together. A disabled animator stands
 * for a sign that is not running, which is how runSign knows that it may start one.
 */
#include "play/fast_indicator.h"

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Per reference frame.
constexpr float colorChangeSpeed = 0.04f;

}  // namespace

bool nextBounceIsFast() {
    return level().randomFastMirror && level().nextBounceFast;
}

void randomFastMirror::onStart() {
    node().get<Sprite>().color.a = 0;
    node().get<Animator>().setEnabled(false);
}

void randomFastMirror::onFrame() {
    if (level().bordersVisible) fadeFrame();
    runSign();
}

void randomFastMirror::fadeFrame() {
    const bool fast = level().nextBounceFast;
    if (fast ? iReachedTargetColorFastBounce : iReachedTargetColorSlowBounce) return;

    // At one reference frame the step is 0.04. Towards green a channel loses 4% of its present
    // value, so red goes 1, 0.96, 0.9216; towards white it gains a flat 0.04.
    const float step = colorChangeSpeed * referenceFrames();
    const auto approach = [&](float channel, float target) {
        return fast ? std::max(channel - step * channel, target) : std::min(channel + step, target);
    };
    Gradient& frame = screenFrame->get<Line>().gradient;
    const Color current = frame.at(0), target = fast ? kFastGreen : kWhite;
    const Color next{approach(current.r, target.r), approach(current.g, target.g),
                     approach(current.b, target.b)};
    frame = next;
    // Both flags are rewritten with each step, so setting out for one colour also forgets the
    // arrival at the other.
    iReachedTargetColorFastBounce = fast && next == target;
    iReachedTargetColorSlowBounce = !fast && next == target;
}

void randomFastMirror::runSign() {
    auto& sign = node().get<Animator>();
    if (level().nextBounceFast && !level().thereIsAPanelOnTheScreen() && !sign.enabled()) {
        sign.setBool(kFadeOut, false);
        sign.restart();
        sign.setEnabled(true);
        soundManager::sound->playFASTSFX();
    }
    if (sign.enabled() && sign.inState(states::kIdle)) {
        sign.setEnabled(false);
        soundManager::sound->stopFASTSFX();
    }
    // This only asks for the fade. The animator stays enabled until it reaches "Idle", where the
    // check above switches it and the sound off.
    if (!level().nextBounceFast && sign.enabled()) sign.setBool(kFadeOut, true);
}

void speedSymbol::onStart() {
    // Taken from the flag, so that a request made before this start is not undone.
    node().get<Animator>().setEnabled(animating);
}

void speedSymbol::startSpeedSymbolAnimation() {
    animating = true;
    node().get<Animator>().setEnabled(true);
    debugLog("I enabled the speed symbol animation");
}

}  // namespace zorbel
