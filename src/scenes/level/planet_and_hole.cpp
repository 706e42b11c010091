/*
 * Builds the black hole, with its colliders, its pull and its looks, and the planet that blows up
 * in the same spot. buildBlackHole fills the scene's hole node and then has addPlanet make a
 * separate node that refers back to it. One Explode animation on the planet drives the whole show:
 * it shakes and heats the globe, and at the burst it switches on a third node that holds the
 * particle bursts. The three share tuning::kBlackHolePosition, and the hole's look begins fully
 * transparent beneath them.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/point_effector.h"
#include "engine/render/sprite.h"
#include "objects/black_hole.h"
#include "scenes/level/level_objects.h"
#include "scenes/level/level_scene.h"
#include "scenes/theme.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel {
namespace {

// The globe's layers are multiples of this: the planet is 2.4 wide, the cracks 2.16, the outer
// heat 5.76 and the blaze 4.08. The blast and the hole have sizes of their own and do not follow
// it.
constexpr float kPlanetSize = 2.4f;
constexpr Color kEmber = Color::hex("#FF8A3C");
constexpr Color kFlame = Color::hex("#FFE2A8");

/// Layers are painted in the order in which they are added.
Node& addLayer(Node& parent, std::string_view picture, float size, Color color, Blend blend = Blend::Add) {
    Node& node = parent.addChild(picture);
    node.add<Sprite>(picture, Vec2{size}, color, blend).layer = layers::kHazard;
    return node;
}

ParticleSystem& addParticles(Node& parent, std::string_view name, std::string_view picture) {
    auto& particles = parent.addChild(name).add<ParticleSystem>();
    particles.picture = picture;
    particles.layer = layers::kHazard;
    return particles;
}

ParticleSystem& addBurst(Node& blast, std::string_view name, std::string_view picture, int count) {
    auto& burst = addParticles(blast, name, picture);
    burst.order = 1;
    burst.loop = false;
    burst.burst = count;
    // The pairs in Gradient::fade give the opacity first and the moment second, the reverse of a
    // curve's keys: {0.7f, 0.35f} is 70 % opacity at 35 % of the life.
    burst.colorOverLife = Gradient::fade({{1, 0}, {0.7f, 0.35f}, {0, 1}});
    return burst;
}

/// What flies apart at the burst. It outlives the planet, so it is a node of its own.
Node& addBlast(World& world) {
    Node& blast = world.addNode("planetBlast");
    blast.transform().setPosition(tuning::kBlackHolePosition);
    // The planet's Explode animation turns this node on at the burst. The bursts do not set
    // playOnEnable to false as the ripple fronts do, so being switched on is what sets them off.
    blast.setActive(false);

    auto& smoke = addBurst(blast, "smoke", "smoke", 26);
    smoke.shape.radius = {0.2f, 0.8f};
    smoke.lifetime = {0.9f, 1.9f};
    smoke.speed = {0.8f, 3.6f};
    smoke.drag = 2;
    smoke.size = {0.9f, 1.6f};
    smoke.sizeOverLife = {{0, 0.6f}, {1, 1.3f, Ease::Out}};
    smoke.rotation = {0, 360};
    smoke.spin = {-40, 40};
    smoke.startColor = {kEmber.withAlpha(0.7f), Color::hex("#C8408C99")};

    auto& rubble = addBurst(blast, "rubble", "planet_rubble", 30);
    // The chunks cover what is behind them instead of adding light to it, and the fade set further
    // down replaces the one from addBurst: they stay solid for 60 % of their life.
    rubble.blend = Blend::Cover;
    rubble.variants = 3;
    rubble.shape.radius = {0.2f, 0.9f};
    rubble.lifetime = {0.9f, 1.7f};
    rubble.speed = {1.5f, 5};
    rubble.drag = 1.2f;
    rubble.size = {0.08f, 0.32f};
    rubble.rotation = {0, 360};
    rubble.spin = {-240, 240};
    rubble.colorOverLife = Gradient::fade({{1, 0.6f}, {0, 1}});

    auto& sparks = addBurst(blast, "sparks", theme::kPointOfLight, 110);
    sparks.shape.radius = {0.1f, 0.9f};
    sparks.lifetime = {0.5f, 1.6f};
    sparks.speed = {2, 10};
    sparks.drag = 1.8f;
    sparks.size = {0.1f, 0.24f};
    sparks.facesHeading = true;
    sparks.stretch = 0.18f;
    sparks.startColor = {kFlame, kEmber};

    // A single particle does the work of the wave. It grows from 0.2 * 9 = 1.8 to its full 9 units
    // in 0.8 seconds while the fade from addBurst thins it out.
    auto& wave = addBurst(blast, "shockwave", theme::kRing, 1);
    wave.lifetime = 0.8f;
    wave.size = 9;
    wave.sizeOverLife = {{0, 0.2f}, {1, 1, Ease::Out}};
    wave.startColor = kFlame.withAlpha(0.6f);

    auto& flash = addBurst(blast, "flash", theme::kGlow, 1);
    flash.lifetime = 0.5f;
    flash.size = 7;
    flash.startColor = kFlame;
    return blast;
}

Node& addPlanet(World& world, Node& hole) {
    Node& planet = world.addNode("explodingPlanet");
    planet.transform().setPosition(tuning::kBlackHolePosition);
    planet.add<explodingPlanet>().theBlackHole = hole;

    // The animation moves, scales and fades this child, so the planet's own node, which carries
    // the script, keeps its place.
    Node& globe = planet.addChild("globe");
    Node& heat = addLayer(globe, theme::kGlow, 2.4f * kPlanetSize, kEmber);
    addLayer(globe, "planet", kPlanetSize, kWhite, Blend::Cover);
    Node& cracks = addLayer(globe, "planet_cracks", 0.9f * kPlanetSize, kWhite, Blend::Cover);
    Node& blaze = addLayer(globe, theme::kGlow, 1.7f * kPlanetSize, kFlame);

    // The tracks take the moment of the burst from explodingPlanet, so a change there shifts them
    // with it. Their fixed keys do not move: the blaze starts at 0.85 seconds, so an earlier burst
    // would put its keys out of order.
    constexpr float burst = explodingPlanet::kSecondsToBurst;
    // unrest runs from 0 to 1, and both the swing and the phase grow with it. Over the whole run x
    // swings about 11 times (70 / 2π) and y about 8, so the two drift apart and the path does not
    // look like a line. x and y are held by value because the animator keeps this function after
    // addPlanet has returned.
    const auto tremble = [x = xOf(globe), y = yOf(globe)](float unrest) {
        x(0.05f * unrest * std::sin(70 * unrest));
        y(0.04f * unrest * std::sin(53 * unrest));
    };
    // It is over before the earliest launch can arm the hole.
    auto& animator = planet.add<Animator>();
    // The globe fades out within 0.1 seconds of the burst, and the state lasts 0.2 beyond it, so
    // the tracks are done before Idle. The Step ease holds the blast off until the burst itself,
    // where a smooth one would pass through values in between.
    animator.addState("Explode", burst + 0.2f)
        .track(opacityOf(globe), {{0, 0}, {0.2f, 1, Ease::Out}, {burst, 1}, {burst + 0.1f, 0}})
        .track(scaleOf(globe), {{0, 0.9f},
                                {0.3f, 1, Ease::Out},
                                {burst - 0.12f, 1.05f},
                                {burst, 0.9f, Ease::In},
                                {burst + 0.1f, 1.4f}})
        .track(opacityOf(cracks), {{0.35f, 0}, {1, 1}})
        .track(opacityOf(heat), {{0.3f, 0}, {burst, 0.9f, Ease::In}})
        .track(opacityOf(blaze), {{0.85f, 0}, {burst, 1, Ease::In}})
        .track(tremble, {{0.3f, 0}, {burst, 1}})
        .track(activityOf(addBlast(world)), {{0, 0}, {burst, 1, Ease::Step}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    // Matches the first key of the opacity track, so the globe is not seen before the animator has
    // taken its first step.
    globe.opacity = 0;
    return planet;
}

/// Streaks that fall in from the edge of the pull.
Node& addInfall(Node& hole) {
    // Negative speed and acceleration point inwards. In 1.5 seconds a streak covers 0.3 * 1.5 +
    // 1.6 * 1.5² / 2 = 2.25 units, so one born at 2.3 ends almost at the centre and one born at
    // 3.2 about 0.95 short of it. A longer life would carry the inner ones through to the other
    // side.
    auto& infall = addParticles(hole, "PSGravity", theme::kPointOfLight);
    infall.order = -1;
    infall.rate = 70;
    infall.shape.radius = {2.3f, 3.2f};
    infall.lifetime = 1.5f;
    infall.speed = -0.3f;
    infall.radialAcceleration = -1.6f;
    infall.size = {0.07f, 0.14f};
    infall.facesHeading = true;
    infall.stretch = 0.35f;
    infall.startColor = {theme::kViolet, kFlame};
    infall.colorOverLife = Gradient::fade({{0, 0}, {0.6f, 0.35f}, {0.7f, 0.85f}, {0, 1}});
    return infall.node();
}

void addHoleLook(Node& hole) {
    // A child of its own, so that the growth in Arrive scales the pictures and leaves the
    // colliders on the hole's node as they are.
    Node& look = hole.addChild("look");
    addLayer(look, theme::kGlow, 4.6f, Color::hex("#5A2CC844"));
    addLayer(look, "black_hole_clouds_1", 2.9f, kWhite.withAlpha(0.55f)).add<rotateCloudsBlackHole1>();
    addLayer(look, "black_hole_clouds_2", 3.7f, kWhite.withAlpha(0.38f)).add<rotateCloudsBlackHole2>();

    auto& embers = addParticles(look, "embers", theme::kPointOfLight);
    embers.rate = 28;
    embers.shape.radius = {0.6f, 1.3f};
    embers.lifetime = {1.2f, 2};
    embers.speed = -0.22f;
    embers.orbit = -85;
    embers.size = {0.06f, 0.14f};
    embers.startColor = {kFlame, kEmber};
    embers.colorOverLife = Gradient::fade({{0, 0}, {0.9f, 0.4f}, {0, 1}});

    // The black disc is half the picture's width.
    addLayer(look, "event_horizon", 4 * tuning::kBlackHoleCoreRadius, kWhite, Blend::Cover);

    look.opacity = 0;
    look.add<Animator>()
        .addState("Arrive", 1.1f)
        .track(scaleOf(look), {{0, 0.1f}, {1.1f, 1, Ease::Out}})
        .track(opacityOf(look), {{0, 0}, {0.3f, 1}});
}

}  // namespace

void buildBlackHole(LevelScene& scene) {
    Node& hole = scene.blackHole;
    hole.transform().setPosition(tuning::kBlackHolePosition);
    // As wide as the disc that is seen: the event_horizon picture is four radii wide and its black
    // part half of that, two radii.
    auto& core = hole.add<CircleCollider>(tuning::kBlackHoleCoreRadius);
    auto& reach = hole.add<CircleCollider>(1.0f);  // the hole fits it to the play area
    // Being a trigger, it notices bodies without pushing them away, so they can pass through to
    // the core.
    reach.isTrigger = true;
    auto& effector = hole.add<PointEffector>();
    effector.gain = tuning::kBlackHoleGain;
    effector.falloff = tuning::kBlackHoleFalloff;

    auto& script = hole.add<blackHole>();
    script.endOfShowCollider = core;
    script.blackHoleEffectorColl = reach;
    script.screenEdges = scene.screenEdges;
    script.PSGravity = addInfall(hole);
    addHoleLook(hole);

    scene.planet = addPlanet(scene.world, hole);
}

}  // namespace zorbel
