/*
 * Turns bare nodes into the things of play: the Zorbel's body, the pen, the frame's line and the
 * dust catcher. equipPen hands the controller build functions as templates, and each of them
 * dresses one new node as a marker, a segment, a break point, an impact mark or a flash. The
 * particle effects all start from addBurst and then override what differs, so a change to its
 * defaults reaches every one of them. Edge colliders get a layer at most, and their points must
 * come from elsewhere.
 */
#include "scenes/play_look.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/scene/world.h"
#include "play/impact_feedback.h"
#include "play/mirror_controller.h"
#include "scenes/theme.h"
#include "scenes/tuning.h"
#include "state/names.h"
#include "state/zorbel_skin.h"

namespace zorbel {
namespace {

constexpr Color kIce = Color::hex("#C8F2FF");

/// Particles that wait to be played, and then come in one burst.
ParticleSystem& addBurst(Node& node, std::string_view picture, int count, Range lifetime) {
    auto& particles = node.add<ParticleSystem>();
    particles.picture = picture;
    particles.layer = layers::kTrail;
    // Both start off. A caller that wants its particles at birth turns playOnEnable back on, as
    // addPulse and addSkim do; the others wait until something plays them.
    particles.loop = particles.playOnEnable = false;
    particles.duration = 0.05f;
    particles.burst = count;
    particles.lifetime = lifetime;
    // Fade stops are opacity first and then the share of life, the reverse of the size curves,
    // which put time first. This one stays opaque for 35% of the life and is gone at its end.
    particles.colorOverLife = Gradient::fade({{1, 0.35f}, {0, 1}});
    return particles;
}

/// One picture that is born with its node, and spreads as it fades.
ParticleSystem& addPulse(Node& node, std::string_view picture, float size, Color color, float seconds) {
    auto& pulse = addBurst(node, picture, 1, seconds);
    pulse.playOnEnable = true;
    pulse.size = size;
    pulse.startColor = color;
    // Grows from 15% of `size` to all of it: a ring of 0.85 starts about 0.13 wide.
    pulse.sizeOverLife = {{0, 0.15f}, {1, 1, Ease::Out}};
    pulse.colorOverLife = Gradient::fade({{1, 0}, {0.35f, 0.45f}, {0, 1}});
    return pulse;
}

/// A point of the mirror: it flares up when it is made, and then twinkles. The first lands like a drop.
void buildMarker(Node& node) {
    // Asked before this node takes the tag, so that it can't count itself. With the tag set first,
    // no marker would pass for the first one.
    const bool first = node.world().findAll(tags::kMarker).empty();
    node.name = "marker";
    node.setTag(tags::kMarker);
    auto& bead = node.add<Sprite>(theme::kPointOfLight, Vec2{0.27f}, kIce, Blend::Add);
    bead.layer = layers::kTrail;
    // On the trail layer the pen's thread has order 5, the beads 6 and their glints 7. Keep the
    // three in step when one changes.
    bead.order = 6;

    auto& glints = addBurst(node, theme::kGlint, 1, {0.6f, 0.9f});
    glints.order = 7;
    glints.loop = true;
    // A looping system repeats its burst each cycle. At addBurst's 0.05 seconds that would be 20
    // glints a second; a minute-long cycle leaves the twinkling to `rate`.
    glints.duration = 60;
    glints.rate = {1.8f, 3};
    glints.size = {0.26f, 0.4f};
    glints.spin = {-30, 30};
    glints.startColor = kIce;
    glints.sizeOverLife = {{0, 0.4f}, {0.15f, 1, Ease::Out}, {1, 0.2f}};

    if (!first) return;
    Node& drop = node.addChild("drop");
    addPulse(drop, theme::kRing, 0.85f, theme::kCyan, 0.45f);
    addPulse(drop, theme::kGlow, 1.3f, theme::kCyan.withAlpha(0.6f), 0.3f);
}

/// The shards of one point, which fly along the node's x axis.
void buildBreakPoint(Node& node) {
    node.name = "breakPoint";
    node.setTag(tags::kBreakPoint);
    // playOnEnable stays off, so a new break point shows nothing until its particle system is
    // played.
    auto& shards = addBurst(node, {}, 9, {0.4f, 0.95f});
    shards.shape = {.fan = 85, .box = Vec2{0.2f}};
    shards.speed = {0.5f, 3.4f};
    shards.drag = 2.8f;
    shards.size = {0.05f, 0.17f};
    shards.rotation = {0, 360};
    shards.spin = {-520, 520};
    shards.startColor = {theme::kCyan, kIce};
    // Tumbling glass catches the light now and then.
    shards.colorOverLife =
        Gradient::fade({{1, 0.2f}, {0.55f, 0.33f}, {1, 0.45f}, {0.4f, 0.6f}, {0.9f, 0.72f}, {0, 1}});
    shards.sizeOverLife = {{0, 1}, {1, 0.35f, Ease::In}};
}

// The part of the mirror that can be hit. It adds nothing visible, only a collider on the mirror's
// layer and the script beside it.
void buildSegment(Node& node) {
    node.name = "segment";
    node.setTag(tags::kSegment);
    node.add<EdgeCollider>().layer = collision::kMirror;
    node.add<edgeColSegment>();
}

void buildImpactMark(Node& node) {
    node.name = "impact";
    node.setTag(tags::kImpactMark);
    node.add<Sprite>(theme::kPointOfLight, Vec2{0.2f}, theme::kCyan.withAlpha(0.6f), Blend::Add).layer =
        layers::kTrail;
    node.add<impactFeedback>();
}

/// Sparks that skim along the surface, towards `heading`.
void addSkim(Node& node, float heading) {
    auto& sparks = addBurst(node, theme::kPointOfLight, 7, {0.25f, 0.5f});
    sparks.playOnEnable = true;
    sparks.shape = {.rotation = heading, .fan = 34};
    sparks.speed = {2, 6.5f};
    sparks.drag = 5;
    sparks.size = {0.08f, 0.14f};
    sparks.facesHeading = true;
    sparks.stretch = 0.14f;
    // The skin is read each time a flash is built, so the next flash follows a change of skin
    // without new wiring.
    sparks.startColor = {mix(activeSkinColors().corona, kWhite, 0.3f), kWhite};
}

/// A bloom and a ring that spread from the contact, and a streak along the surface, which is the node's x
/// axis.
void buildFlash(Node& node) {
    node.name = "flash";
    // The ring takes the whole flash away when it ends, so it has to last longest: 0.55 seconds,
    // against 0.5 at most for the sparks, 0.3 for the glow and 0.22 for the streak. Anything
    // slower added here would be cut short.
    addPulse(node, theme::kRing, 1.5f, theme::kCyan.withAlpha(0.55f), 0.55f).destroysNode = true;
    addPulse(node, theme::kGlow, 2.4f, mix(theme::kCyan, theme::kViolet, 0.3f).withAlpha(0.5f), 0.3f);
    // Headings 0 and 180 send one spray each way along the surface.
    addSkim(node, 0);
    addSkim(node, 180);

    Node& streak = node.addChild("streak");
    streak.add<Sprite>(theme::kPointOfLight, Vec2{2.4f, 0.7f}, kIce, Blend::Add).layer = layers::kTrail;
    streak.add<Animator>()
        .addState("Flash", 0.22f)
        .track(opacityOf(streak), {{0, 1}, {0.22f, 0, Ease::Out}})
        .track(scaleYOf(streak), {{0, 1}, {0.22f, 0.3f}});
}

ParticleSystem& addPenSparks(Node& pen) {
    // No burst, because the system loops over addBurst's 0.05 seconds and would repeat it 20 times
    // a second. The sparks come from the two rates instead.
    auto& sparks = addBurst(pen, theme::kPointOfLight, 0, {0.2f, 0.55f});
    sparks.loop = true;
    sparks.rate = 40;
    sparks.ratePerUnit = 14;
    sparks.speed = {0.3f, 1.3f};
    sparks.drag = 3;
    sparks.size = {0.06f, 0.15f};
    sparks.startColor = {theme::kCyan, kWhite};
    return sparks;
}

}  // namespace

void addZorbelBody(Node& zorbel) {
    zorbel.setTag(tags::kZorbel);
    zorbel.add<CircleCollider>(tuning::kZorbelRadius).pressRadius = tuning::kZorbelTapReach;
    // Everything but the catcher's layer, so the ball passes through the edges that
    // addParticleCatcher makes. A collision layer added later will stop it unless it is masked out
    // here too.
    zorbel.add<Body>(tuning::kZorbelMass).collidesWith = ~layerMask(collision::kParticleCatcher);
}

void equipPen(MirrorController& controller) {
    Node& pen = controller.node();
    pen.setTag(tags::kPen);
    auto& thread = pen.add<Trail>();
    thread.picture = "mirror_thread";
    thread.blend = Blend::Add;
    thread.layer = layers::kTrail;
    thread.order = 5;
    thread.setWidth(0.46f);
    // The same constant spaces the mirror's points, so tuning it changes how finely the thread is
    // drawn as well.
    thread.minDistance = tuning::kMirrorPointSpacing;

    controller.pSystem = addPenSparks(pen);
    // These are functions and not finished nodes: each copy is built afresh, and so buildMarker
    // can look at the world as it is at that moment.
    controller.markerTemplate = buildMarker;
    controller.breakPointTemplate = buildBreakPoint;
    controller.segmentTemplate = buildSegment;
    controller.impact = buildImpactMark;
    controller.flashTemplate = buildFlash;
    controller.triangleTexture = "shard_triangle";
    controller.squareTexture = "shard_square";
}

Line& addFrameLine(Node& edges) {
    edges.add<EdgeCollider>();
    auto& line = edges.add<Line>();
    line.picture = "frame_light";
    line.blend = Blend::Add;
    line.layer = layers::kPlayFrame;
    return line;
}

void addParticleCatcher(Node& catcher) {
    // This layer is the one that addZorbelBody masks out; the two must change together.
    catcher.add<EdgeCollider>().layer = collision::kParticleCatcher;
}

}  // namespace zorbel
