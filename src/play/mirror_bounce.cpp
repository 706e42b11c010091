/*
 * Turns a contact with a drawn mirror into a new course for the Zorbel. A segment passes the first
 * contact to the controller on the pen, and a shared flag holds back the rest. breakMirror takes
 * the mirror down and returns a far target, and relaunch keeps that target in the game state, so
 * that slowDown and resumeCourse can restart the same course at another speed.
 */
#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/ui/text.h"
#include "play/mirror_controller.h"
#include "play/reflection.h"
#include "play/zorbel_motion.h"
#include "state/singleton.h"

namespace zorbel {

void edgeColSegment::onCollision(const Collision& collision) {
    if (!game().canProcessTheMirrorBrakingProcedure) return;
    soundManager::sound->playBreakSFX();
    world().find(tags::kPen)->get<MirrorController>().collisionWithEdgeColSegment(collision);
    // Two segments that meet at a vertex can both report a contact; the second one now returns at
    // the top. Clearing the flag last also overrides a handler that set it.
    game().canProcessTheMirrorBrakingProcedure = false;
}

void MirrorController::onFixedStep() {
    // By the time a contact is reported, the physics has already turned the velocity round.
    heading = myCollisionRB->velocity;
}

void MirrorController::stepSpeed(bool due) {
    countBounce(due, game().speed);
    mySpeedTextBox->setNumber(zeSpeed);
}

Vec2 MirrorController::breakMirror(Vec2 contact) {
    // A copy, because removeMirror clears the vertices and the angle is still worked out from
    // them.
    const std::vector<Vec2> markers = myEdgeColVertices;
    removeMirror();
    stopDrawingSound();
    // The old marks must go before reflexionAngle, which leaves the new ones through
    // markReflection.
    world().destroyAll(tags::kImpactMark);
    playBreakPoints(tags::kBreakPoint);

    const Vec2 target = farTarget(contact, reflexionAngle(markers, contact));
    // A refracted Zorbel is meant to cross the surface, so its target is not checked. The surface
    // isn't solid, as the mirror has already been removed.
    return refracts() ? target : targetClearOfSurface(target, {zorbelPosition(), contact, heading}, false);
}

void MirrorController::playBreakPoints(std::string_view tag, std::string_view picture) {
    const float myAngleDeg = getAngleForBreakParticles(zorbelPosition(), previousPosition());
    for (Node* breakPoint : world().findAll(tag)) {
        breakPoint->transform().setRotation(myAngleDeg);
        auto& shards = breakPoint->get<ParticleSystem>();
        shards.picture = picture;
        if (picture.empty()) {
            shards.picture = iAmLoadingTriangle ? triangleTexture : squareTexture;
            iAmLoadingTriangle = !iAmLoadingTriangle;
        }
        shards.play();
        // The new tag keeps the point from being played again, and lets tidyUp destroy it once its
        // particles have stopped.
        breakPoint->setTag(tags::kSpentBreakPoint);
    }
}

Vec2 MirrorController::reflexionAngle(std::span<const Vec2> markers, Vec2 mirrorTouchPoint) {
    const Piece piece = mirrorPiece(markers, mirrorTouchPoint);
    if (piece.exactHit) debugLog("I have collision exactly on the marker");
    const Vec2 from = markers[piece.from], to = markers[piece.to];
    onPieceHit(from, to);
    if (refracts()) debugLog("It's a refraction, calculating refraction angle");
    return markReflection(mirrorTouchPoint, reflectionFrameAngle(from, to, refracts()));
}

Vec2 MirrorController::markReflection(Vec2 contact, float frameAngle) {
    const Vec2 center = zorbelPosition(), previous = previousPosition();
    const Vec2 reflected = reflectedPoint(previous, center, frameAngle);
    world().spawn(impact, {Vec3{center, 0}, angleOf(previous - center) - 90});
    world().spawn(impact, {Vec3{center, 0}, frameAngle});
    world().spawnAt(impact, reflected);
    world().spawn(flashTemplate, {Vec3{contact, 0}, frameAngle});
    // Replaced only after the reflection has been worked out from the old value. From here on this
    // contact is where the Zorbel comes from.
    positionOfBallAfterPreviousCollide = center;
    return reflected;
}

void MirrorController::relaunch(Vec2 target, float extraSpeed) {
    game().previousDirOfForce = target;
    // Stored without extraSpeed, so the extra applies to this launch alone.
    game().previousSpeedOfForce = game().speed;
    resumeCourse(game().speed + extraSpeed);
}

void MirrorController::resumeCourse(float speed) {
    // Before the first bounce the target is the launch direction, a point that the Zorbel may be right on.
    const Vec2 target = game().previousDirOfForce;
    const Vec2 way = normalized(target - zorbelPosition());
    propel(*myCollisionRB, way == Vec2{} ? target : way, speed);
    heading = myCollisionRB->velocity;
}

void MirrorController::slowDown(int speedReduction, float diamondCost) {
    slowBy(speedReduction, game().speed);
    mySpeedTextBox->setNumber(zeSpeed);
    // A fraction costs a whole diamond: 2.1 takes 3.
    game().addDiamonds(-static_cast<int>(std::ceil(diamondCost)));
    myDiamondsTextBox->setNumber(game().diamonds);
    relaunch(game().previousDirOfForce);
}

}  // namespace zorbel
