/*
 * Each advance emits new particles, moves the living ones and lets them collide, in that order, so
 * a newborn moves in its first frame. Particles that follow the node are stored relative to it and
 * scaled when drawn; the others are stored in world coordinates and scaled at birth. Play, pause
 * and resume also remember the node's place, from which emit measures the wake.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/script.h"
#include "platform/painter.h"

namespace zorbel {
namespace {

/// A node that moves further than this in one frame was put somewhere else, and leaves no wake.
constexpr float kLongestWake = 1.5f;

float pick(Random& random, Range range) {
    // A range of one value takes no number from the random sequence.
    return range.min == range.max ? range.min : random.range(range.min, range.max);
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a circle that moved from `from` to `to` crossed the edge from `a` to `b`, or now touches it.
bool hits(Vec2 from, Vec2 to, float radius, Vec2 a, Vec2 b) {
    const Vec2 gap = to - nearestOnSegment(to, a, b);
    if (glm::dot(gap, gap) <= radius * radius) return true;
    // Catches a fast particle that leaps over the edge in one frame. Moving from (0, 1) to (0, -1)
    // across the edge from (-1, 0) to (1, 0), both products are -4, so it hits.
    return cross(b - a, from - a) * cross(b - a, to - a) < 0 &&
           cross(to - from, a - from) * cross(to - from, b - from) <= 0;
}

}  // namespace

void ParticleSystem::play() {
    // Read before resume clears it, because companions are resumed just when this system was
    // itself paused.
    const bool wasPaused = paused_;
    resume();
    for (const Ref<ParticleSystem>& companion : companions) {
        if (wasPaused && companion) companion->resume();
    }
    if (state_ == State::Playing) return;

    state_ = State::Playing;
    hasPlayed_ = burstDue_ = true;
    roundTime_ = owed_ = 0;
    // Without this, the way from the node's former place would count as wake in the first frame.
    lastCenter_ = transform().toDrawnWorld().origin;
}

void ParticleSystem::stop() {
    // Ends the births alone; living particles go on moving until their lifetime is over.
    state_ = State::Stopped;
    paused_ = false;
}

void ParticleSystem::pause() {
    paused_ = isAlive();
    for (const Ref<ParticleSystem>& companion : companions) {
        if (paused_ && companion) companion->pause();
    }
}

void ParticleSystem::resume() {
    // Movement during the pause must not leave a wake, so the measuring starts afresh.
    if (std::exchange(paused_, false)) lastCenter_ = transform().toDrawnWorld().origin;
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

float ParticleSystem::nodeScale() const {
    return scalesWithNode ? transform().worldScale().x : 1;
}

// The zero origin means that positions are already in world coordinates.
Vec2 ParticleSystem::spaceOrigin() const {
    return followsNode ? transform().toDrawnWorld().origin : Vec2{};
}

std::vector<Vec2> ParticleSystem::positions() const {
    const Vec2 origin = spaceOrigin();
    const float scale = followsNode ? nodeScale() : 1;
    std::vector<Vec2> result;
    for (const Particle& particle : particles_) result.push_back(origin + particle.position * scale);
    return result;
}

void ParticleSystem::advance(float seconds) {
    seconds *= simulationSpeed;
    if (paused_ || seconds <= 0) return;

    if (state_ == State::Playing) emit(seconds);
    if (!particles_.empty()) move(seconds);
    // Following particles are left out, as their positions are relative to the node and the edges'
    // points are in the world.
    if (!particles_.empty() && collidesWith != 0 && !followsNode) collide(seconds);

    if (!loop && roundTime_ >= duration && particles_.empty()) state_ = State::Stopped;
    // The check on hasPlayed_ keeps a system that has yet to start from destroying its node.
    if (destroysNode && hasPlayed_ && !isAlive()) node().destroy();
}

void ParticleSystem::emit(float seconds) {
    Random& random = world().particleRandom;
    const Vec2 center = transform().toDrawnWorld().origin;
    // Points from the node's present place back to its last one.
    Vec2 wake = std::exchange(lastCenter_, center) - center;
    if (glm::length(wake) > kLongestWake) wake = {};

    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < burst; ++i) {
            // An even burst of 4 gets the spreads 0.125, 0.375, 0.625 and 0.875, the middles of
            // four equal parts of the fan.
            spawn(center,
                  shape.even ? (static_cast<float>(i) + 0.5f) / static_cast<float>(burst) : random.unit());
        }
    }
    // Comes after the burst, so a system with a duration of 0 still has its burst.
    if (roundTime_ >= duration) return;

    // Fractions of a birth carry over: a rate of 10 over 0.02 seconds owes 0.2, so one is born
    // about every fifth frame. Without a loop, the last frame counts just the time left in the
    // round.
    owed_ += pick(random, rate) * std::min(seconds, loop ? seconds : duration - roundTime_) +
             ratePerUnit * glm::length(wake);
    // Births are strewn along the way the node has come, so a fast one leaves an unbroken wake.
    for (; owed_ >= 1; --owed_) {
        const Vec2 birthplace = center + wake * random.unit();
        spawn(birthplace, random.unit());
    }

    roundTime_ += seconds;
    if (loop && roundTime_ >= duration) {
        roundTime_ = std::fmod(roundTime_, duration);
        burstDue_ = true;
    }
}

void ParticleSystem::spawn(Vec2 center, float spread) {
    // A birth over the limit is dropped, and since emit still takes it off what is owed, it is not
    // made up later.
    if (particles_.size() >= maxParticles) return;
    Random& random = world().particleRandom;
    // Particles that follow the node are scaled when they are drawn, the others once, here.
    const float scale = followsNode ? 1 : nodeScale();
    const float facing = transform().rotation() + shape.rotation;
    // A spread of 0.5 heads straight along the facing, while 0 and 1 lie half the fan to either
    // side.
    const Vec2 heading = directionOf(facing + (spread - 0.5f) * shape.fan);

    Vec2 offset = heading * pick(random, shape.radius);
    // The box adds a random point of a rectangle turned with the facing, on top of the radius.
    if (shape.box != Vec2{}) {
        offset += Affine::from({}, facing)(Vec2{random.unit() - 0.5f, random.unit() - 0.5f} * shape.box);
    }
    particles_.push_back({.position = (followsNode ? Vec2{} : center) + offset * scale,
                          .velocity = heading * (pick(random, speed) * scale),
                          .color = startColor.at(random.unit()),
                          .size = pick(random, size) * scale,
                          .rotation = pick(random, rotation),
                          .spin = pick(random, spin),
                          .age = 0,
                          .lifetime = pick(random, lifetime),
                          .variant = random.integer(0, variants)});
}

void ParticleSystem::move(float seconds) {
    const Vec2 center = followsNode ? Vec2{} : transform().toDrawnWorld().origin;
    // The exponential makes two half steps damp as much as one whole step, whatever the frame
    // rate.
    const float damping = std::exp(-drag * seconds);
    const Affine turn = Affine::from({}, orbit * seconds);

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        Vec2 pull = acceleration;
        if (radialAcceleration != 0) pull += normalized(particle.position - center) * radialAcceleration;
        particle.velocity = (particle.velocity + pull * seconds) * damping;
        particle.position += particle.velocity * seconds;
        if (orbit != 0) {
            // The velocity turns with the position, so the particle's heading stays in keeping
            // with its path.
            particle.position = center + turn(particle.position - center);
            particle.velocity = turn(particle.velocity);
        }
    }
    // Those left are younger than their lifetime, so draw does not divide by a lifetime of 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::collide(float seconds) {
    // Nodes are gathered here and told after the walk, so scripts do not act while the colliders
    // are being visited.
    std::vector<Ref<Node>> struck;
    world().forEach<Collider>([&](Collider& collider) {
        const auto* edge =
            (collidesWith & layerMask(collider.layer)) ? dynamic_cast<EdgeCollider*>(&collider) : nullptr;
        if (!edge || edge->node().doomed()) return;

        const std::vector<Vec2> points = edge->worldPoints();
        const auto touches = [&](const Particle& particle) {
            // Undoes this frame's step to get the start of the path; with an orbit, the start
            // comes out already turned.
            const Vec2 from = particle.position - particle.velocity * seconds;
            for (std::size_t i = 1; i < points.size(); ++i) {
                if (hits(from, particle.position, collisionRadius, points[i - 1], points[i])) return true;
            }
            return false;
        };
        // Particles that touch are removed, and the node is noted once per edge collider, however
        // many struck it.
        if (std::erase_if(particles_, touches) > 0) struck.emplace_back(edge->node());
    });

    for (const Ref<Node>& other : struck)
        tellScripts(node(), [&](Script& script) { script.onParticleHit(*other); });
}

void ParticleSystem::draw(Painter& painter, const Affine& view) const {
    if (particles_.empty()) return;
    const Affine toScreen = view * Affine::from(spaceOrigin(), 0, Vec2{followsNode ? nodeScale() : 1});
    const float opacity = node().worldOpacity();
    const float frameWidth = 1.0f / static_cast<float>(variants);
    // The picture holds the variants side by side, so its full width is asked for: with 4
    // variants, four times the largest particle's width on screen.
    painter.use(painter.canvas().picture(picture, size.max * nodeScale() * view.scale() / frameWidth), blend);

    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Color color = (particle.color * colorOverLife.at(life)).faded(opacity);
        const float width = particle.size * sizeOverLife.at(life);
        if (color.a <= 0 || width <= 0) continue;

        const float angle = particle.rotation + (facesHeading ? angleOf(particle.velocity) : 0);
        // Speed lengthens the particle along its own x axis, which is its direction of travel when
        // facesHeading is set.
        const Vec2 extent{width + stretch * glm::length(particle.velocity), width * aspect};
        const float u = static_cast<float>(particle.variant) * frameWidth;
        painter.rectangle(toScreen * Affine::from(particle.position, angle), Rect::around({}, extent), color,
                          {u, 0}, {std::min(u + frameWidth, 1.0f), 1});
    }
}

}  // namespace zorbel
