/*
 * Enlarges the Zorbel frame by frame until it reaches about 0.3, then stops; the virtual
 * applyScale lets the first introduction resize the halo in the same step.
 */
#include "play/startup_growth.h"

#include "audio/sound_manager.h"
#include "engine/particles/particle_system.h"
#include "state/singleton.h"
#include "state/zorbel_skin.h"

namespace zorbel {

void startupScale2IntroLvl::onFrame() {
    if (finished || (pausePanel && pausePanel->active())) return;

    Vec3 scale = myZorbel->transform().localScale;
    if (scale.x < 0.29) {
        const float step = increment * referenceFrames();
        scale += Vec3{step, step, scale.z < 0.1 ? step * 0.7f : 0};
        // A reference frame adds about 1% to the increment, which makes the growth exponential.
        increment += step * 0.01f;
    }
    if (scale.x > 0.29 && scale.x <= snapLimit()) scale = {0.3f, 0.3f, 0.1f};
    applyScale(scale);
    // As a double, 0.3f lies slightly above 0.3, so a snapped scale passes this test.
    finished = scale.x >= 0.3;
}

void startupScale2IntroLvl::applyScale(Vec3 scale) {
    myZorbel->transform().localScale = scale;
}

void startupScale::onStart() {
    drawTheInnerPS();
    if (soundManager::sound) soundManager::sound->switchToFadingOutMainMenuMusic();
}

void startupScale::applyScale(Vec3 scale) {
    startupScale2IntroLvl::applyScale(scale);
    secondParticleSystemObject->transform().localScale = scale * scaleFor2ndPs;
}

void startupScale::drawTheInnerPS() {
    game().calculateZorbelProgress();
    node().child(0).getBelow<ParticleSystem>().lifetime = innerGlowLifetime(game().zorbelProgress);
}

}  // namespace zorbel
