#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/line.h"
#include "engine/ui/text.h"
#include "levels/level_state.h"
#include "objects/diamond_spawner.h"
#include "play/bubbles.h"
#include "play/counters.h"
#include "play/fast_indicator.h"
#include "play/swipe_trail.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// Lets the Zorbel get clear of a bounce before its diamond appears.
constexpr float kSecondsBeforeDiamond = 0.2f;

}  // namespace

void SwipeTrail::collisionWithEdgeColSegment(const Collision& myCol) {
    // A frozen Zorbel has met the end of its run in this same step.
    const bool inPlay = !level().thereIsAPanelOnTheScreen() && !paused() && !myCollisionRB->frozen;
    if (inPlay && myCol.other->tag() == tags::kZorbel) bounceOffMirror(myCol.point);

    if (level().randomFastMirror) {
        myFAST->get<Animator>().setBool(kFadeOut, true);
        level().nextBounceFast = random().unit() < static_cast<float>(level().randomFastMirrorProb) / 100;
    }
    if (level().levelHasRipple) level().latestBounceForRipple = now();
}

void SwipeTrail::bounceOffMirror(Vec2 contact) {
    if (level().lvlHasHexagon || level().levelHasGate) game().canProcessTheMirrorBrakingProcedureHex = true;
    scoreMirrorBounce();
    applySpeedRule();

    const Vec2 target = breakMirror(contact);
    if (level().levelHasDiamondSpawner && level().levelSpawnsDiamondAtPreviousMirrorColl &&
        game().thisLevelReflections % level().divedByThisForDiamondMirrors == 0)
        startRoutine(spawnDiamondWhereLastMirrorImpact(contact, kSecondsBeforeDiamond));

    if (game().imCapturingPastZorbel) pastZorbel.record(captureBounce(target));
    relaunch(target, nextBounceIsFast() ? static_cast<float>(level().randomFastMirrorIncrease) : 0);
}

void SwipeTrail::scoreMirrorBounce() {
    const bool inComfort = level().levelHasComfortZone && level().zorbelIsInTheComfortZone;
    addReflections(inComfort ? level().comfortMultiplier : 1);
    if (inComfort) explainMultipleReflections(kComfortBounceText);
    ++game().handDrawnReflections;

    if (level().levelHasToConsumeMirrors)
        report(progress::kConsumedMirror, countingMirrors::countMirr->getTheNumberOfMirrors());
    // A mirror that is hit while it is being drawn never reaches the end of its stroke.
    if (game().canDraw) onStrokeFinished();
}

void SwipeTrail::addReflections(int count) {
    game().thisLevelReflections += count;
    myScoreReflexionsTextBox->setNumber(game().thisLevelReflections);
    report(progress::kReflection, game().thisLevelReflections);
}

void SwipeTrail::explainMultipleReflections(std::string_view text) {
    if (!level().enableMultipleReflectionsTutorialPanel || MultipleReflectionsTutorialPanel->active() ||
        iShowedMultipleReflectionsTutorial > 2)
        return;
    showBubble(*MultipleReflectionsTutorialPanel, text);
    ++iShowedMultipleReflectionsTutorial;
}

void SwipeTrail::applySpeedRule() {
    const bool due = dueInLevel(game().speed, level().collisionMultFactor);
    stepSpeed(due);
    if (due) report(progress::kSpeedUp, zeSpeed);
}

Vec2 SwipeTrail::previousPosition() const {
    if (!level().levelHasBlackHoleGravity) return positionOfBallAfterPreviousCollide;
    // The pull bends the path, so its tangent stands in for it. The aim sets out from the contact, and a
    // point only one frame back would send the Zorbel off along the normal however it came in.
    constexpr float kTangentLength = 2;
    return zorbelPosition() - normalized(heading) * kTangentLength;
}

bool SwipeTrail::refracts() const {
    return level().reflectionOrRefraction == -1;
}

void SwipeTrail::onPieceHit(Vec2 from, Vec2 to) {
    if (game().theLevel != levelKey(1, 2)) return;
    const auto mark = [&](Vec2 end) -> Line& {
        Node& feedback = world().spawnAt(myFeedbackReflection, end);
        feedback.name = "ReflectionFeedback";
        return feedback.get<Line>();
    };
    mark(from);
    Line& piece = mark(to);
    piece.setWidth(0.42f);
    piece.points = {from, to};
}

Routine SwipeTrail::spawnDiamondWhereLastMirrorImpact(Vec2 pointOfSpawn, float delay) {
    co_await seconds(delay);
    if (!level().thereIsAPanelOnTheScreen())
        DiamondSpawner->get<diamondSpawner>().spawnDiamondAtCoordinates(pointOfSpawn, false);
}

}  // namespace zorbel
