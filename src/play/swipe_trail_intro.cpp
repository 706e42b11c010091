/*
 * Runs the second introduction with the plain drawing and bounce of MirrorController: a hit scores
 * one, may step the speed, breaks the mirror and relaunches the Zorbel.
 */
#include "play/swipe_trail_intro.h"

#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "state/singleton.h"

namespace zorbel {

void SwipeTrail2IntroLvl::onStart() {
    // The shown speed is a tenth of the real one, rounded down: 35 gives 3.
    zeSpeed = static_cast<int>(game().speed) / 10;
    MirrorController::onStart();
}

void SwipeTrail2IntroLvl::onFrame() {
    if (paused()) return;
    finishStrokeIfOver();
    tidyUp();
    if (followPointer(true)) return;
    undoSingleVertex();
    // Leaving the box interrupts the stroke, whatever its number of vertices.
    if (game().canDraw && input().held && !inTheBox(pointerInWorld())) interruptStroke();
}

void SwipeTrail2IntroLvl::destroyAllMirrorsOnTheScreen() {
    log("destroyAllMirrors, I found {} impact objects.", world().findAll(tags::kImpactMark).size());
    MirrorController::destroyAllMirrorsOnTheScreen();
}

void SwipeTrail2IntroLvl::collisionWithEdgeColSegment(const Collision& myCol) {
    if (myCol.other->tag() != tags::kZorbel || myCollisionRB->frozen) return;
    myScoreReflexionsTextBox->setNumber(++game().thisLevelReflections);
    // dueInIntro is evaluated before stepSpeed gets to count this bounce.
    stepSpeed(dueInIntro());
    debugLog("CollisionWithEdgeSegm, I found {} impact objects.", world().findAll(tags::kImpactMark).size());
    relaunch(breakMirror(myCol.point));
}

bool SwipeTrail2IntroLvl::possibleToSlowDown(int amount, int diamondPrice) const {
    // The strict comparison leaves a shown speed of at least 1.
    return amount < zeSpeed && game().diamonds >= diamondPrice;
}

}  // namespace zorbel
