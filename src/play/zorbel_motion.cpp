/*
 * Drives the Zorbel's Body by single impulses and holds it frozen.
 */
#include "play/zorbel_motion.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "state/singleton.h"

namespace zorbel {

void propel(Body& zorbel, Vec2 direction, float speed) {
    // Without this, the impulse would add to the old velocity.
    zorbel.stop();
    zorbel.addImpulse(normalized(direction) * 0.01f * speed);
}

void launchZorbel(Body& zorbel, Vec2 direction, float speed) {
    propel(zorbel, direction, speed);
    // Noted as given, not normalized, so its length says nothing about the speed.
    game().previousDirOfForce = direction;
    game().previousSpeedOfForce = speed;
}

void haltZorbel(Node& zorbel) {
    auto& body = zorbel.get<Body>();
    body.stop();
    body.frozen = true;
    zorbel.get<ParticleSystem>().pause();
    game().canDraw = false;
}

}  // namespace zorbel
