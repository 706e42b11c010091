#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/scatter.h"
#include "engine/render/sprite.h"
#include "objects/backdrops/particle_backdrops.h"
#include "scenes/level/backdrops.h"
#include "scenes/space.h"
#include "scenes/theme.h"
#include "state/names.h"

// The four particle backdrops. Their own systems take up to 18 s to reach their rates, so each also has a
// haze and a finer layer that are there at once.
namespace zorbel {
namespace {

/// The oblique storm's heading, in degrees.
constexpr float kStormHeading = -60;

ParticleSystem& addParticles(Node& node, std::string_view picture, Range rate, Range lifetime) {
    auto& particles = node.add<ParticleSystem>();
    particles.picture = picture;
    particles.layer = layers::kBackdrop;
    particles.rate = rate;
    particles.lifetime = lifetime;
    particles.colorOverLife = Gradient::fade({{0, 0}, {1, 0.3f}, {1, 0.75f}, {0, 1}});
    return particles;
}

/// Draws particles out into streaks, as long as the way they fly in that many seconds.
void streak(ParticleSystem& particles, Range width, float seconds) {
    particles.size = width;
    particles.facesHeading = true;
    particles.stretch = seconds;
}

/// Particles that rush outwards ever faster and grow, as things do that come at the viewer.
ParticleSystem& addOncoming(Node& node, std::string_view picture, Range rate, float seconds) {
    ParticleSystem& particles = addParticles(node, picture, rate, seconds);
    particles.shape.radius = {0.35f, 1.5f};
    particles.speed = {0.2f / seconds, 1.2f / seconds};
    particles.drag = -3 / seconds;
    particles.sizeOverLife = {{0, 0.4f}, {1, 1.3f, Ease::In}};
    return particles;
}

ParticleSystem& addOncomingRocks(Node& node, Range rate, Range size, const Gradient& colors) {
    ParticleSystem& rocks = addOncoming(node, kRocks, rate, 6);
    rocks.variants = kRockVariants;
    rocks.blend = Blend::Cover;
    rocks.order = 1;
    rocks.size = size;
    rocks.startColor = colors;
    rocks.rotation = {0, 360};
    rocks.spin = {-50, 50};
    return rocks;
}

/// A haze around the middle of the screen that turns once in so many seconds.
void addTunnel(Node& storm, std::string_view picture, float opacity, float seconds) {
    Node& tunnel = storm.addChild("tunnel");
    addHaze(tunnel, picture, {13, 13}, kWhite.faded(opacity));
    tunnel.add<Animator>()
        .addState("Turn", seconds)
        .track(rotationOf(tunnel), {{0, 0}, {seconds, 360}})
        .loop();
}

/// Stars that crowd along the river of light.
void addRiverStars(Node& field) {
    const Affine river = Affine::from({}, -63);
    for (Scatter::Speck& star :
         addStars(field, {.seed = 5, .count = 650, .largest = 0.075f, .brightness = 0.9f}).specks) {
        const Vec2 place = star.position / kSkySize * 2.0f;
        star.position = river(Vec2{place.y * 6, place.x * (0.8f + 1.2f * std::abs(place.x))});
    }
}

}  // namespace

void buildStarField(Node& field) {
    addHaze(field, "star_river", kSkySize, kWhite.faded(0.4f));
    addStars(field, {.seed = 4, .count = 300, .largest = 0.13f, .brightness = 1});
    addRiverStars(field);

    ParticleSystem& flares = addParticles(field, theme::kGlint, {9, 14}, {2.5f, 5});
    flares.shape.box = kSkySize;
    flares.size = {0.1f, 0.3f};
    flares.startColor = {Color::hex("#8FB4FFB0"), Color::hex("#FFE2D0B0")};
    flares.sizeOverLife = {{0, 0.3f}, {0.5f, 1, Ease::InOut}, {1, 0.3f, Ease::InOut}};
    field.add<RandomStarBackG>();
}

void buildObliqueStorm(Node& storm) {
    ParticleSystem& rocks = addParticles(storm, "falling_rocks", {9, 13}, {5, 7});
    rocks.variants = 4;
    rocks.aspect = 0.25f;
    rocks.blend = Blend::Cover;
    rocks.order = 1;
    rocks.facesHeading = true;
    rocks.shape = {.rotation = kStormHeading, .fan = 6, .box = {1, 9}};
    rocks.size = {0.4f, 1.15f};
    rocks.speed = {1.1f, 2.1f};
    rocks.startColor = {Color::hex("#B8A8C8D0"), Color::hex("#F0D0C0E8")};
    storm.add<asteroidStorm>();

    // The dust hangs from the corner that the storm moves to, with a margin for the camera's shake.
    Node& dust = storm.addChild("dust");
    dust.transform().localPosition = {kSkySize.x / 2 - 0.6f, 0.6f - kSkySize.y / 2, 0};
    addHaze(dust, "storm_dust", kSkySize, kWhite.faded(0.48f));
    ParticleSystem& grit = addParticles(dust, theme::kGlow, 45, {1.2f, 2.4f});
    grit.shape = {.rotation = kStormHeading, .fan = 5, .box = {13, 10}};
    grit.speed = {1.2f, 2.8f};
    grit.startColor = {Color::hex("#FFB08A70"), Color::hex("#C79AFF40")};
    streak(grit, {0.03f, 0.05f}, 0.25f);
}

void buildWhiteZoom(Node& storm) {
    addTunnel(storm, "warp_rays", 0.26f, 240);
    addOncomingRocks(storm, {8, 11}, {0.12f, 0.3f}, {Color::hex("#98A8D8E0"), Color::hex("#D0DCF0E0")});
    storm.add<asteroidStormZoomWhiteBkg>();

    ParticleSystem& frost = addOncoming(storm.addChild("frost"), theme::kGlow, 45, 3);
    frost.startColor = {Color::hex("#A8C4FF60"), Color::hex("#FFFFFFA0")};
    streak(frost, {0.04f, 0.06f}, 0.28f);
}

void buildColorZoom(Node& storm) {
    const Gradient colors{{{Color::hex("#FF70B8"), 0},
                           {Color::hex("#A888FF"), 0.4f},
                           {Color::hex("#48E0C8"), 0.75f},
                           {Color::hex("#FFA070"), 1}},
                          {{0.8f, 0}}};
    addTunnel(storm, "warp_aurora", 0.26f, 150);
    addOncomingRocks(storm, {8, 11}, {0.12f, 0.3f}, colors).orbit = 8;
    storm.add<asteroidStormZoomColorBkg>();

    ParticleSystem& sparks = addOncoming(storm.addChild("sparks"), theme::kGlow, 32, 4.5f);
    sparks.startColor = colors;
    sparks.orbit = 8;
    streak(sparks, {0.05f, 0.08f}, 0.14f);
}

}  // namespace zorbel
