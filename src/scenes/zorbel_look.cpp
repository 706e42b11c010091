/*
 * Assembles the Zorbel and its halo from sprites, particle systems and a trail. Most sizes are
 * multiples of kRadius in the Zorbel's own units, and the scale set on the root node brings them
 * into the world. The corona on the root takes the inner glow and the core as companions, while
 * the sparks and the tail stay separate. The active skin is applied once the body is complete; the
 * halo reads its colour directly.
 */
#include "scenes/zorbel_look.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "scenes/theme.h"
#include "scenes/tuning.h"
#include "state/names.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

// The Zorbel's parts are measured in its own units, in which this is its radius.
constexpr float kRadius = tuning::kZorbelRadius;
constexpr std::string_view kFlame = "zorbel_flame";

// Sets what the particle systems have in common. Particles scale and move with their node unless
// the caller changes that, as the tail's dust does.
ParticleSystem& addParticles(Node& node, std::string_view picture, int order) {
    auto& particles = node.add<ParticleSystem>();
    particles.picture = picture;
    particles.layer = layers::kZorbel;
    // The orders in the shared layer are -3 for the halo, -2 for the streak, -1 for its dust, 1
    // for the corona, 2 for the heart and wisps, 3 for the embers and 4 for the sparks.
    particles.order = order;
    particles.scalesWithNode = particles.followsNode = true;
    return particles;
}

/// Fine flames that stream outwards.
ParticleSystem& addCorona(Node& node) {
    auto& corona = addParticles(node, kFlame, 1);
    corona.rate = 60;
    corona.lifetime = {0.9f, 1.5f};
    // Flames start just outside the body, 2.76 to 3.1 units from the centre; at the play scale of
    // 0.07 that is about 0.19 to 0.22 in the world.
    corona.shape.radius = {kRadius * 1.2f, kRadius * 1.35f};
    corona.speed = {kRadius * 0.1f, kRadius * 0.4f};
    corona.size = {kRadius * 1.3f, kRadius * 2.4f};
    corona.aspect = 0.13f;
    corona.facesHeading = true;
    // A fade lists opacity first and the moment of life second: nothing at birth, 0.24 at 35% of
    // life, nothing at the end. The curves of sizeOverLife put the moment first.
    corona.colorOverLife = Gradient::fade({{0, 0}, {0.24f, 0.35f}, {0, 1}});
    return corona;
}

/// Embers that circle the core.
ParticleSystem& addInnerGlow(Node& node) {
    auto& embers = addParticles(node, theme::kPointOfLight, 3);
    embers.rate = 7;
    embers.shape.radius = {kRadius * 1.15f, kRadius * 1.4f};
    embers.speed = {0, kRadius * 0.22f};
    embers.orbit = 50;
    embers.size = {kRadius * 0.14f, kRadius * 0.34f};
    embers.colorOverLife = Gradient::fade({{0, 0}, {1, 0.15f}, {0.7f, 0.6f}, {0, 1}});
    return embers;
}

/// The white heart, and the crescents that sweep around it.
ParticleSystem& addCore(Node& node) {
    auto& heart = node.add<Sprite>("zorbel_heart", Vec2{kRadius * 4}, kWhite, Blend::Add);
    heart.layer = layers::kZorbel;
    heart.order = 2;

    auto& wisps = addParticles(node, "zorbel_wisp", 2);
    // At 2.4 a second and a mean life of 2 s, about five wisps are alive at once.
    wisps.rate = 2.4f;
    wisps.lifetime = {1.6f, 2.4f};
    wisps.size = {kRadius * 2.1f, kRadius * 2.7f};
    wisps.sizeOverLife = {{0, 0.85f}, {1, 1.1f}};
    wisps.rotation = {0, 360};
    wisps.spin = {50, 130};
    wisps.colorOverLife = Gradient::fade({{0, 0}, {0.42f, 0.4f}, {0, 1}});
    return wisps;
}

/// A crackle at the edge of the circle in which nothing can be drawn.
void addSparks(Node& node) {
    auto& sparks = addParticles(node, theme::kPointOfLight, 4);
    // The sparks neither start by themselves nor repeat, so they stay dark until something plays
    // them. One burst gives about 39 particles, 260 a second for 0.15 s.
    sparks.loop = sparks.playOnEnable = false;
    sparks.duration = 0.15f;
    sparks.rate = 260;
    sparks.lifetime = {0.25f, 0.45f};
    sparks.shape.radius = kRadius * 1.7f;
    sparks.speed = {kRadius * 4, kRadius * 10};
    sparks.drag = 5;
    sparks.size = kRadius * 0.9f;
    sparks.facesHeading = true;
    sparks.stretch = 0.16f;
    sparks.colorOverLife = Gradient::fade({{1, 0.4f}, {0, 1}});
}

/// A comet's tail: a streak, and the dust it sheds.
ParticleSystem& addTail(Node& node) {
    auto& streak = node.add<Trail>();
    streak.picture = kFlame;
    streak.blend = Blend::Add;
    streak.layer = layers::kZorbel;
    streak.order = -2;
    streak.startWidth = 0.44f;
    streak.endWidth = 0.04f;
    streak.core = 0.25f;
    streak.minDistance = 0.03f;
    streak.lifetime = 0.6f;

    auto& dust = addParticles(node, theme::kPointOfLight, -1);
    // Overrides the shared setting, so that the dust stays where it was shed instead of travelling
    // along with the tail.
    dust.followsNode = false;
    dust.ratePerUnit = 16;
    dust.maxParticles = 160;
    dust.lifetime = {0.5f, 1.2f};
    dust.shape.radius = {0, kRadius * 0.7f};
    dust.speed = {kRadius * 0.2f, kRadius * 1.3f};
    dust.size = {kRadius * 0.3f, kRadius * 0.85f};
    dust.sizeOverLife = {{0, 1}, {1, 0.4f}};
    dust.collidesWith = layerMask(collision::kParticleCatcher);
    return dust;
}

}  // namespace

void addZorbelLook(Node& zorbel, float scale) {
    // Only x and y take the scale; the depth stays at 0.1 whatever the size.
    zorbel.transform().localScale = {scale, scale, 0.1f};
    zorbel.add<Sprite>("zorbel_corona", Vec2{kRadius * 8}, kWhite, Blend::Add).layer = layers::kZorbel;

    ParticleSystem& corona = addCorona(zorbel);
    // The order of the addChild calls fixes the positions by which scripts find the children. A
    // child added earlier or in between would shift those after it.
    corona.companions.emplace_back(addInnerGlow(zorbel.addChild("innerGlow")));
    addSparks(zorbel.addChild("sparks"));
    addTail(zorbel.addChild("tail"));
    corona.companions.emplace_back(addCore(zorbel.addChild("core")));

    // The skin goes on last, when the sprite, the children and their components all exist.
    dressZorbel(zorbel);
    dressZorbelTail(zorbel);
}

void addZorbelHalo(Node& halo) {
    auto& rays = addParticles(halo, kFlame, -3);
    rays.rate = 5;
    rays.lifetime = {3, 5};
    rays.size = {3.2f, 5.6f};
    rays.aspect = 0.045f;
    rays.rotation = {0, 180};
    rays.spin = {-5, 5};
    rays.colorOverLife = Gradient::fade({{0, 0}, {0.3f, 0.5f}, {0, 1}});

    auto& motes = addParticles(halo, theme::kGlint, -3);
    motes.rate = 5;
    motes.lifetime = {2.5f, 4};
    motes.shape.radius = {0.9f, 1.3f};
    motes.speed = {0.1f, 0.3f};
    motes.size = {0.08f, 0.26f};
    motes.colorOverLife = Gradient::fade({{0, 0}, {0.9f, 0.3f}, {0, 1}});
    // The colour is read once, when the halo is built. Rays and motes start between the skin's
    // sprite colour and a paler mix of it with white.
    const Color color = activeSkinColors().sprite;
    rays.startColor = motes.startColor = {color, mix(color, kWhite, 0.6f)};
    rays.companions.emplace_back(motes);
}

}  // namespace zorbel
