/*
 * Answers a contact with a crystal segment: it plays the break sound, lets the pen's SwipeTrail
 * handle the collision, and then clears the game's flag for the breaking procedure.
 */
#include "play/crystal_relay.h"

#include "audio/sound_manager.h"
#include "play/swipe_trail.h"
#include "state/singleton.h"

namespace zorbel {

void edge_collider_segm_Hex::onCollision(const Collision& collision) {
    soundManager::sound->playBreakSFX();
    world().find(tags::kPen)->get<SwipeTrail>().collisionWithEdgeColSegmentHex(collision, node());
    game().canProcessTheMirrorBrakingProcedureHex = false;
}

}  // namespace zorbel
