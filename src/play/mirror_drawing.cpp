/*
 * Turns a held pointer into a chain of vertices, each with a marker and a break point, and joins
 * neighbours with collider segments. The vertex list is the state that the steps share: while it
 * is empty there is no mirror, and the area tests then leave canDraw alone. canDraw goes false
 * when a stroke ends and stays so until removeMirror; heNeedANewClick blocks drawing until the
 * pointer has been lifted.
 */
#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "engine/ui/text.h"
#include "play/mirror_controller.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

/// How far around the Zorbel nothing can be drawn, in its own units.
constexpr float kForbiddenMargin = 1.7f;

void destroyIdleParticles(World& world, std::string_view tag) {
    for (Node* node : world.findAll(tag)) {
        // A node whose particles are still playing is left for a later call.
        if (!node->get<ParticleSystem>().isPlaying()) node->destroy();
    }
}

}  // namespace

void MirrorController::onStart() {
    // The game state outlives the scene, so a run must not inherit what the last one left behind.
    game().canDraw = game().imCapturingPastZorbel = game().canProcessTheMirrorBrakingProcedureHex = true;
    game().pauseAfterRedoLast5 = false;
    game().thisLevelReflections = 0;
    myScoreReflexionsTextBox->setNumber(0);
    mySpeedTextBox->setNumber(zeSpeed);

    myCollisionRB = myCollisionGameObject->get<Body>();
    // The first bounce has no earlier contact, so the starting point stands in for it.
    positionOfBallAfterPreviousCollide = zorbelPosition();
    my_trail_renderer = node().get<Trail>();
    my_trail_renderer->setEnabled(false);
}

Vec2 MirrorController::pointerInWorld() const {
    return Camera::main(world()).screenToWorld(input().pointer);
}

void MirrorController::finishStrokeIfOver() {
    if (!game().canDraw || myEdgeColVertices.empty()) return;
    // The area test also interrupts the stroke when it fails, and it runs only while the pointer
    // is held.
    if (input().held && !he_drew_in_the_forbidden_area(pointerInWorld()) &&
        !heDrewInsideTheBoxAndNowWentOutside)
        return;

    game().canDraw = heDrewInsideTheBoxAndNowWentOutside = false;
    onStrokeFinished();
    // The pen follows moves that are too short for a vertex. With a minDistance of 0.5, a last
    // move of 0.3 shifts the pen alone, and its position becomes the final vertex here.
    const Vec2 pen = transform().position();
    if (pen == myEdgeColVertices.back()) return;
    addVertex(pen);
    stopDrawingSound();
}

void MirrorController::tidyUp() {
    if (pointerIsUp()) {
        // Lifting the pointer ends the block set by interruptStroke or removeMirror. canDraw is
        // untouched, so a finished mirror still prevents a second one.
        heNeedANewClick = false;
        restPen();
    }
    destroyIdleParticles(world(), tags::kSpentBreakPoint);
}

bool MirrorController::followPointer(bool allowed) {
    if (!input().held || !game().canDraw || heNeedANewClick) return false;
    const Vec2 pointer = pointerInWorld();
    // `allowed` comes last, so that the area tests can interrupt the stroke even when it is false.
    if (he_drew_in_the_forbidden_area(pointer) || !inTheBox(pointer) || !allowed) return false;

    transform().setPosition(pointer);
    my_trail_renderer->setEnabled(true);
    if (!myEdgeColVertices.empty() &&
        glm::distance(pointer, myEdgeColVertices.back()) < my_trail_renderer->minDistance)
        return true;

    // The trail would take this point only after the frame's hooks, which leaves the mirror a frame behind.
    my_trail_renderer->addPoint(pointer);
    pSystem->play();
    if (!std::exchange(iStartedTheSound, true)) soundManager::sound->mirrorCreationSFXPlay();
    addVertex(pointer);
    return true;
}

void MirrorController::addVertex(Vec2 point) {
    Node& marker = world().spawnAt(markerTemplate, point);
    marker.get<ParticleSystem>().play();
    world().spawnAt(breakPointTemplate, point);
    onVertexAdded(marker);

    // The first vertex has nothing to join, so a mirror can be hit only from its second vertex on.
    if (!myEdgeColVertices.empty()) {
        auto& edge = world().spawnAt(segmentTemplate, point).get<EdgeCollider>();
        edge.points = {myEdgeColVertices.back(), point};
        // The points are in world units but the node stands at `point`, so the offset takes its
        // position off again. With the node at (3, 1), an end at (2, 1) becomes (-1, 0) from the
        // node.
        edge.offset = -point;
        game().canProcessTheMirrorBrakingProcedure = true;
    }
    myEdgeColVertices.push_back(point);
}

void MirrorController::undoSingleVertex() {
    // A single vertex has no segment, so it could never bounce anything and would only keep its
    // marker on the screen.
    if (myEdgeColVertices.size() != 1 || !pointerIsUp()) return;
    removeMirror();
    onVertexTakenBack();
    destroyIdleParticles(world(), tags::kBreakPoint);
}

bool MirrorController::he_drew_in_the_forbidden_area(Vec2 position) {
    // The margin is scaled with the Zorbel: a radius of 0.5 at scale 2 gives (0.5 + 1.7) * 2 =
    // 4.4.
    const float radius = (myCollisionGameObject->get<CircleCollider>().radius + kForbiddenMargin) *
                         myCollisionGameObject->transform().worldScale().x;
    const Vec2 gap = position - zorbelPosition();
    if (glm::dot(gap, gap) >= radius * radius) return false;

    // A stroke under way ends for good and stands as it is. If nothing has been drawn, canDraw
    // stays true and the next touch may start a stroke.
    if (!myEdgeColVertices.empty()) {
        onStrokeTooClose();
        game().canDraw = false;
    }
    interruptStroke();
    return true;
}

bool MirrorController::inTheBox(Vec2 position) {
    // In every scene p1 is the bottom-left corner and p3 the top-right one.
    const Vec2 low = Vec2{game().p1} + boxMargin(), high = Vec2{game().p3} - boxMargin();
    // A point right on the border counts as outside.
    if (low.x < position.x && position.x < high.x && low.y < position.y && position.y < high.y) return true;
    // Without a vertex nothing is interrupted, so a pointer that was pressed outside can start
    // drawing as it slides in.
    if (!myEdgeColVertices.empty()) interruptStroke();
    return false;
}

void MirrorController::interruptStroke() {
    heNeedANewClick = true;
    restPen();
}

void MirrorController::restPen() {
    pSystem->stop();
    stopDrawingSound();
}

void MirrorController::stopDrawingSound() {
    if (std::exchange(iStartedTheSound, false)) soundManager::sound->mirrorCreationSFXStop();
}

void MirrorController::removeMirror() {
    my_trail_renderer->clear();
    my_trail_renderer->setEnabled(false);
    myEdgeColVertices.clear();
    world().destroyAll(tags::kMarker);
    world().destroyAll(tags::kSegment);
    pSystem->stop();

    // The pointer may still be held from the old stroke; without the new click it would start
    // another mirror at once.
    game().canDraw = heNeedANewClick = true;
    heDrewInsideTheBoxAndNowWentOutside = false;
}

void MirrorController::destroyAllMirrorsOnTheScreen() {
    removeMirror();
    world().destroyAll(tags::kImpactMark);
    // removeMirror leaves the break points, because breakMirror still has to play them. Here
    // nothing shatters, so the idle ones go too.
    destroyIdleParticles(world(), tags::kBreakPoint);
    game().canProcessTheMirrorBrakingProcedure = true;
}

}  // namespace zorbel
