// The sound manager's effect operations.

#include "audio/black_hole_sound.h"
#include "audio/comfort_sound.h"
#include "audio/draw_sound.h"
#include "audio/fast_sound.h"
#include "audio/planet_explosion_sound.h"
#include "audio/sound_manager.h"
#include "levels/level_state.h"
#include "state/singleton.h"

namespace zorbel {

namespace {

/// The depths at which effect objects appear. A collision sound reads its layer from its depth.
constexpr float kEffectDepth = 0.1f;
// breakSound takes ten times the depth, rounded down, as its layer number: 0.1 gives layer 1 and
// 0.2 gives layer 2.
constexpr float kSecondLayerDepth = 0.2f;

// For the manager's own sources, which are reused, unlike the copies that create spawns.
void play(AudioSource& source) {
    if (game().effectsAreOn()) source.play();
}

// Spawns a separate object for one sound, or nothing while effects are off. With an empty tag, the
// tag of the copy is left as it is.
void create(const Template& effect, std::string_view tag = {}, float depth = kEffectDepth) {
    if (!game().effectsAreOn()) return;
    Node& copy = game().world().spawn(effect, {Vec3{0, 0, depth}});
    if (!tag.empty()) copy.setTag(tag);
}

/// Calls an operation of every live effect object with a tag.
template <class Effect>
void tellAlways(std::string_view tag, void (Effect::*operation)()) {
    // The script is fetched without a test, so a tag must be given only to nodes that hold that
    // Effect.
    for (Node* object : game().world().findAll(tag)) (object->get<Effect>().*operation)();
}

// Drops the call while effects are off; operations that must still reach earlier objects use
// tellAlways.
template <class Effect>
void tell(std::string_view tag, void (Effect::*operation)()) {
    if (game().effectsAreOn()) tellAlways(tag, operation);
}

}  // namespace

// A bounce makes two objects, layer 1 with the shards clip and layer 2 with the impact clip.
void soundManager::playBreakSFX() {
    create(breakSoundPrefab);
    create(breakSoundPrefab, {}, kSecondLayerDepth);
}

void soundManager::playForbiddenSFX() {
    create(forbiddenSoundPrefab);
}

void soundManager::playBadVibesSFX() {
    create(badVibesSoundPrefab);
}

void soundManager::playScaleSFX() {
    create(scaleSoundPrefab);
}

void soundManager::playSlowSFX() {
    create(slowSoundPrefab);
}

void soundManager::levelCompletedSFX() {
    play(*levelCompleted);
}

void soundManager::missionFailedSFX() {
    play(*missionFailed);
}

void soundManager::redoLast5BeepPlay() {
    play(*redoLast5Beep);
}

void soundManager::drawFramePlay() {
    play(*drawFrame);
}

void soundManager::clocBeepPlay() {
    play(*clock_beep);
    // soundIsOn governs the music, so the tic is added only when there is no music.
    if (!game().soundIsOn) play(*tic);
}

void soundManager::clocBeepStop() {
    // Does not consult the settings, so a beep that began before effects were turned off is
    // stopped too.
    clock_beep->stop();
}

void soundManager::playFASTSFX() {
    // The tag is how the stop and pause operations find this copy later.
    create(FASTSoundPrefab, tags::kFastSound);
}

void soundManager::stopFASTSFX() {
    tell(tags::kFastSound, &FastSFX::stopFASTSFX);
}

void soundManager::pauseFASTSFX() {
    tell(tags::kFastSound, &FastSFX::pauseFASTSFX);
}

void soundManager::unPauseFASTSFX() {
    tell(tags::kFastSound, &FastSFX::unPauseFASTSFX);
}

void soundManager::mirrorCreationSFXPlay() {
    // No tag is set here, so stopping and pausing find the copy only if it already carries
    // kDrawSound.
    create(mirrorDrawSoundPrefab);
}

void soundManager::mirrorCreationSFXStop() {
    // Reaches the objects even with effects off, so a sound made before the switch still fades out
    // and is removed.
    tellAlways(tags::kDrawSound, &mirrorDrawSound::stopSoundAndDestory);
}

void soundManager::mirrorCreationSFXPause() {
    tellAlways(tags::kDrawSound, &mirrorDrawSound::PauseSound);
}

void soundManager::playComfortSFX() {
    const Ref<LvlVarHolder>& level = LvlVarHolder::varHolder;
    // The holder can be empty, and then the chord is allowed. Otherwise an open panel or a pending
    // return to the main menu keeps it from starting.
    if (level && (level->thereIsAPanelOnTheScreen() || level->wantsGoFromPausePanelToMainMenu)) return;
    create(comfortSoundPrefab, tags::kComfortSound);
}

void soundManager::stopComfortSFX() {
    // The chord fades in steps, and its object removes itself after the source has stopped.
    tell(tags::kComfortSound, &comfortSFX::comfortStop);
}

void soundManager::stopComfortSFXAbruptly() {
    tell(tags::kComfortSound, &comfortSFX::comfortStopAbrutly);
}

void soundManager::destroyComfortSFX() {
    // Removes the objects through the world, with no fade and no call to their scripts.
    if (game().effectsAreOn()) world().destroyAll(tags::kComfortSound);
}

void soundManager::playPlanetExplosionSFX() {
    create(planetExplosionPrefab, tags::kPlanetExplosionSound);
}

void soundManager::pausePlanetExplosionSFX() {
    tell(tags::kPlanetExplosionSound, &planetExplosionSFX::pausePlanetExplosionSFXSFX);
}

void soundManager::unPausePlanetExplosionSFX() {
    tell(tags::kPlanetExplosionSound, &planetExplosionSFX::unPausePlanetExplosionSFXSFX);
}

void soundManager::playBlackHoleSFX() {
    create(blackHolePrefab, tags::kBlackHoleSound);
}

void soundManager::pauseBlackHoleSFX() {
    // Pausing also marks the hum as paused, so its silent object outlives the pause.
    tell(tags::kBlackHoleSound, &blackHoleSFX::pauseBlackHoleSFX);
}

void soundManager::unPauseBlackHoleSFX() {
    tell(tags::kBlackHoleSound, &blackHoleSFX::unPauseBlackHoleSFX);
}

}  // namespace zorbel
