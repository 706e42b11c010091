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

ParticleSystem& addParticles(Node& node, std::string_view picture, int order) {
    auto& particles = node.add<ParticleSystem>();
    particles.picture = picture;
    particles.layer = layers::kZorbel;
    particles.order = order;
    particles.scalesWithNode = particles.followsNode = true;
    return particles;
}

/// Soft flames that lick outwards.
ParticleSystem& addCorona(Node& node) {
    auto& corona = addParticles(node, theme::kGlow, 1);
    corona.rate = 70;
    corona.lifetime = {0.7f, 1.2f};
    corona.shape.radius = {kRadius * 0.8f, kRadius * 1.0f};
    corona.speed = {kRadius * 0.25f, kRadius * 0.7f};
    corona.size = {kRadius * 1.5f, kRadius * 2.5f};
    corona.aspect = 0.3f;
    corona.facesHeading = true;
    corona.colorOverLife = Gradient::fade({{0, 0}, {0.2f, 0.3f}, {0, 1}});
    return corona;
}

/// Embers that circle the core.
ParticleSystem& addInnerGlow(Node& node) {
    auto& embers = addParticles(node, theme::kPointOfLight, 3);
    embers.rate = 12;
    embers.shape.radius = {kRadius * 1.0f, kRadius * 1.3f};
    embers.speed = {0, kRadius * 0.3f};
    embers.orbit = 50;
    embers.size = {kRadius * 0.2f, kRadius * 0.5f};
    embers.colorOverLife = Gradient::fade({{0, 0}, {1, 0.15f}, {0.7f, 0.6f}, {0, 1}});
    return embers;
}

/// A crackle at the edge of the circle in which nothing can be drawn.
void addSparks(Node& node) {
    auto& sparks = addParticles(node, theme::kPointOfLight, 4);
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
    streak.picture = theme::kGlow;
    streak.blend = Blend::Add;
    streak.layer = layers::kZorbel;
    streak.order = -2;
    streak.startWidth = 0.62f;
    streak.endWidth = 0.08f;
    streak.core = 0.3f;
    streak.minDistance = 0.03f;
    streak.lifetime = 0.5f;

    auto& dust = addParticles(node, theme::kPointOfLight, -1);
    dust.followsNode = false;
    dust.ratePerUnit = 22;
    dust.maxParticles = 160;
    dust.lifetime = {0.5f, 1.2f};
    dust.shape.radius = {0, kRadius * 0.7f};
    dust.speed = {0, kRadius * 1.1f};
    dust.size = {kRadius * 0.5f, kRadius * 1.3f};
    dust.sizeOverLife = {{0, 1}, {1, 0.4f}};
    dust.collidesWith = layerMask(collision::kParticleCatcher);
    return dust;
}

}  // namespace

void addZorbelLook(Node& zorbel, float scale) {
    zorbel.transform().localScale = {scale, scale, 0.1f};
    zorbel.add<Sprite>("zorbel_corona", Vec2{kRadius * 7}, kWhite, Blend::Add).layer = layers::kZorbel;

    ParticleSystem& corona = addCorona(zorbel);
    corona.companions.emplace_back(addInnerGlow(zorbel.addChild("innerGlow")));
    addSparks(zorbel.addChild("sparks"));
    addTail(zorbel.addChild("tail"));

    auto& core = zorbel.addChild("core").add<Sprite>("zorbel_core", Vec2{kRadius * 2.2f}, kWhite, Blend::Add);
    core.layer = layers::kZorbel;
    core.order = 2;

    dressZorbel(zorbel);
    dressZorbelTail(zorbel);
}

void addZorbelHalo(Node& halo) {
    auto& rays = addParticles(halo, theme::kGlow, -3);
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
    rays.companions.emplace_back(motes);
}

}  // namespace zorbel
