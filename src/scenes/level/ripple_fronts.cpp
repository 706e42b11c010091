/*
 * Makes the corner emitters for the ripples and gathers them under one rippleManager. Each emitter
 * gets a particle system whose bursts are the fronts, and the manager keeps a reference to it in
 * ripplePS. The systems do not start by themselves when they are enabled.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "objects/ripples.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/level_scene.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel {
namespace {

/// Each burst is one quarter circle, whose particles overlap into a line and leave no gap for a mirror.
ParticleSystem& addFronts(Node& node, float heading) {
    auto& fronts = node.add<ParticleSystem>();
    fronts.picture = "ripple_crest";
    fronts.layer = layers::kHazard;
    fronts.order = 2;
    fronts.playOnEnable = false;
    // The time in which a front travels one spacing, so fronts from successive bursts are
    // kRippleSpacing apart. The lifetime below is worked out the same way and ends a front at
    // kRippleReach.
    fronts.duration = tuning::kRippleSpacing / tuning::kRippleSpeed;
    fronts.burst = 44;
    // 44 particles spread evenly over 90 degrees lie about 2 degrees apart. They grow as they
    // travel, which helps to cover the widening distance between them.
    fronts.shape = {.rotation = heading, .fan = 90, .even = true};
    fronts.speed = tuning::kRippleSpeed;
    fronts.lifetime = tuning::kRippleReach / tuning::kRippleSpeed;
    fronts.facesHeading = true;
    fronts.size = 0.31f;
    fronts.aspect = 1.12f;
    fronts.sizeOverLife = {{0, 0.25f}, {1, 1}};
    fronts.startColor = Color::hex("#2E9BFF");
    fronts.colorOverLife = Gradient::fade({{0.14f, 0}, {0.86f, 0.25f}, {1, 0.8f}, {0.21f, 1}});
    fronts.collidesWith = layerMask(collision::kMirror);
    fronts.collisionRadius = 0.07f;
    return fronts;
}

}  // namespace

void buildRipples(LevelScene& scene) {
    Node& node = scene.world.addNode("rippleManager");
    auto& manager = node.add<rippleManager>();
    // Clockwise from the bottom-left corner, each facing the middle.
    float heading = 45;
    // Successive entries get the headings 45, -45, -135 and -225, so a corner's index in ripplePS
    // also fixes its direction.
    for (Ref<ParticleSystem>& corner : manager.ripplePS) {
        auto& emitter = node.addChild("rippleEmitter").add<rippleEmitter>();
        emitter.swipeTrailObj = scene.pen;
        emitter.myProgressSlider = scene.progressSlider->node();
        corner = addFronts(emitter.node(), heading);
        heading -= 90;
    }
    scene.ripples = node;
}

}  // namespace zorbel
