/*
 * The pull trigger is on only while the hole is both armed and allowed to pull, while the core
 * follows the arming alone. Both setters store their own flag and leave the colliders to one
 * shared method, so they may be called in either order. The planet's script polls its animator and
 * puts the hole on show when the explosion has played.
 */
#include "objects/black_hole.h"

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "levels/level_state.h"
#include "play/screen_edges.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// The radius of the pull, as a share of the play area's width.
constexpr float kPullReach = 0.6f;

bool levelHasPull() {
    return level().levelHasBlackHole && level().levelHasBlackHoleGravity;
}

}  // namespace

float blackHole::levelGravity() {
    return levelHasPull() ? level().blackHoleGravity : 0;
}

void blackHole::setArmed(bool armed) {
    armed_ = armed;
    switchColliders();
}

void blackHole::setPulling(bool pulling) {
    pulling_ = pulling;
    switchColliders();
}

void blackHole::switchColliders() {
    endOfShowCollider->setEnabled(armed_);
    blackHoleEffectorColl->setEnabled(armed_ && pulling_);
}

void blackHole::onStart() {
    // With p1.x at -5 and p4.x at 5 the radius becomes 0.6 * 10 = 6.
    blackHoleEffectorColl->radius = kPullReach * (std::abs(game().p1.x) + std::abs(game().p4.x));
    PSGravity->setActive(levelHasPull());
}

void blackHole::onCollision(const Collision& myCol) {
    level().playerHitTheBlackHole = true;
    screenEdges->get<zorbel::screenEdges>().endOfTheShow(myCol, true);
}

void switchBlackHolePull(Node& hole, bool on) {
    if (levelHasPull()) hole.get<blackHole>().setPulling(on);
}

void explodingPlanet::onFrame() {
    if (!node().get<Animator>().inState(states::kIdle)) return;
    theBlackHole->setActive(true);
    soundManager::sound->playBlackHoleSFX();
    node().setActive(false);
}

}  // namespace zorbel
