/*
 * Keeps a level flag in step with the trigger circle; a panel on the screen holds back the entry
 * sound, but not the flag.
 */
#include "objects/comfort_zone.h"

#include "audio/sound_manager.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {

void comfortZone::onStart() {
    // With p1.y at -4.5 the lower place is y = -3.
    transform().setPosition(Vec3{0, level().comfortIsOnTheBottom ? 2 * game().p1.y / 3 : 0, 0});
}

void comfortZone::onTriggerEnter(Node& /*other*/) {
    level().zorbelIsInTheComfortZone = true;
    if (!level().thereIsAPanelOnTheScreen()) soundManager::sound->playComfortSFX();
}

void comfortZone::onTriggerExit(Node& /*other*/) {
    level().zorbelIsInTheComfortZone = false;
    soundManager::sound->stopComfortSFX();
}

}  // namespace zorbel
