/*
 * Turns the scene's comfort zone node into a round trigger with a glow. The script, the collider
 * and the motes sit on the zone itself, while the disc and the garland hang on a child node, so
 * that one animator fades and scales them together. Collider, disc, garland and the motes'
 * starting ring are all sized from the same radius and stay matched when it is tuned.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "objects/comfort_zone.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/level_scene.h"
#include "scenes/theme.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr float kRadius = tuning::kComfortZoneRadius;
constexpr Color kAmber = Color::hex("#FFB45E");
constexpr Color kBlush = Color::hex("#FF6F91");

ParticleSystem& addDrift(Node& node, std::string_view picture) {
    auto& drift = node.add<ParticleSystem>();
    drift.picture = picture;
    drift.layer = layers::kHazard;
    drift.order = -2;
    // Activating the node doesn't start the motes by itself.
    drift.playOnEnable = false;
    drift.colorOverLife = Gradient::fade({{0, 0}, {1, 0.3f}, {0, 1}});
    return drift;
}

/// A string of glints that circles on the rim, so that the zone keeps its shape over a black hole.
void addGarland(Node& glow) {
    constexpr int kGlints = 12;
    Node& garland = glow.addChild("garland");
    for (int i = 0; i < kGlints; ++i) {
        Node& glint = garland.addChild("glint");
        glint.transform().localRotation = 360.0f * static_cast<float>(i) / kGlints;
        // Twelve glints stand 30 degrees apart, each turned to its own direction: number 3 sits at
        // 90 degrees. Large and small ones alternate.
        glint.transform().localPosition = {directionOf(glint.transform().localRotation) * kRadius, 0};
        auto& light = glint.add<Sprite>(theme::kGlint, Vec2{i % 2 ? 0.2f : 0.36f}, mix(kAmber, kWhite, 0.6f),
                                        Blend::Add);
        light.layer = layers::kHazard;
        light.order = 1;
    }
    garland.add<Animator>().addState("Turn", 40).track(rotationOf(garland), {{0, 0}, {40, 360}}).loop();
}

}  // namespace

void buildComfortZone(LevelScene& scene) {
    Node& zone = scene.comfortZone;
    zone.add<comfortZone>();
    zone.add<CircleCollider>(kRadius).isTrigger = true;

    auto& motes = addDrift(zone, theme::kPointOfLight);
    motes.rate = 26;
    motes.shape.radius = {0.25f * kRadius, 0.95f * kRadius};
    motes.lifetime = {1.5f, 3};
    // Below zero means inwards, so the motes mainly drift towards the middle from where they
    // start, inside the rim.
    motes.speed = {-0.08f, 0.02f};
    motes.orbit = 16;
    motes.size = {0.08f, 0.24f};
    motes.startColor = {kAmber, kBlush};

    Node& glow = zone.addChild("glow");
    // Half of 2.55 radii is 1.275, and four fifths of that is 1.02, so the painted rim lies just
    // outside the collider's edge.
    auto& disc = glow.add<Sprite>("comfort_zone", Vec2{2.55f * kRadius}, kWhite,
                                  Blend::Add);  // its rim is at four fifths
    disc.layer = layers::kHazard;
    disc.order = -3;
    addGarland(glow);
    glow.opacity = 0;

    auto& animator = glow.add<Animator>();
    // Ends at opacity 1 and scale 1. Breathe starts and ends at opacity 1, so neither the handover
    // nor its loop jumps.
    animator.addState("Bloom", 0.6f)
        .track(opacityOf(glow), {{0, 0}, {0.6f, 1}})
        .track(scaleOf(glow), {{0, 0.7f}, {0.6f, 1, Ease::Back}})
        .then("Breathe");
    animator.addState("Breathe", 3.6f)
        .loop()
        .track(opacityOf(glow), {{0, 1}, {1.8f, 0.72f, Ease::InOut}, {3.6f, 1, Ease::InOut}});
}

}  // namespace zorbel
