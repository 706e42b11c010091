/*
 * Fades particle backdrops in by raising their emission rate step by step, and lets the oblique
 * storm change its heading as it blows. The storm's onStart adds its own set-up and then calls the
 * base one, which starts the fade.
 */
#include "objects/backdrops/particle_backdrops.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr int kFramesPerDirection = 30;
/// How far the oblique storm strays to either side of its heading, in degrees.
constexpr float kWander = 10;

}  // namespace

void ParticleBackdrop::onStart() {
    startRoutine(startThisBackground());
}

Routine ParticleBackdrop::startThisBackground() {
    Range& rate = node().get<ParticleSystem>().rate;
    // The rate set on the particle system is the goal, so it is copied before being zeroed.
    const Range target = rate;
    rate = 0;
    float currentWait = pace_.firstWait;
    do {
        // A goal of 3 to 5 takes five passes, with the minimum resting after the third. The waits
        // get shorter by waitStep each pass.
        if (rate.min < target.min) ++rate.min;
        if (rate.max < target.max) ++rate.max;
        currentWait -= pace_.waitStep;
        co_await seconds(currentWait);
    } while (rate.min < target.min || rate.max < target.max);

    if (!loggedName_.empty()) debugLog("{0}: Finished fading in the {0}", loggedName_);
}

void asteroidStorm::onStart() {
    transform().setPosition(Camera::main(world()).viewportToWorld({0, 1}));
    // Kept as the fixed middle of the wander, so that the random turns don't add up.
    initialZEmissionRotation = node().get<ParticleSystem>().shape.rotation;
    ParticleBackdrop::onStart();
}

void asteroidStorm::onFrame() {
    if (count == 0) {
        node().get<ParticleSystem>().shape.rotation =
            initialZEmissionRotation + world().particleRandom.range(-kWander, kWander);
    }
    count = (count + 1) % kFramesPerDirection;
}

}  // namespace zorbel
