#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"

namespace zorbel {

class Random;

/// The bounds between which each particle draws a value of its own.
struct Range {
    float min = 0, max = 0;

    Range(float value = 0) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}
};

/// Where particles are born and where they head, in the emitter's frame.
struct EmitterShape {
    /// The heading in degrees, and the fan around it; a fan of 360 goes every way.
    float rotation = 0;
    float fan = 360;
    /// How far along its heading from the centre a particle is born.
    Range radius;
    /// The size of a box, turned with the heading, over which the centres are scattered.
    Vec2 box;
    /// The particles of one burst share the fan out evenly, and so form a front.
    bool even = false;
};

/// Emits, moves and draws particles. Lengths are world units, times game seconds and angles degrees.
class ParticleSystem final : public Drawable {
public:
    ParticleSystem() { blend = Blend::Add; }

    // Emission.
    /// The length of one round of emission.
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    /// Particles at the start of each round.
    int burst = 0;
    /// Particles a second.
    Range rate;
    /// Particles for each unit that the node moves.
    float ratePerUnit = 0;
    std::size_t maxParticles = 1000;
    EmitterShape shape;

    // A particle at its birth.
    Range lifetime = 1;
    Range speed;
    /// Its width.
    Range size = 0.1f;
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// Each particle takes the colour at a random point of it.
    Gradient startColor;
    /// The picture is a strip of this many frames, side by side, of which each particle takes one.
    int variants = 1;

    // Its life.
    Gradient colorOverLife;
    /// A factor on its size, over its life from 0 to 1.
    Curve sizeOverLife = 1;
    Vec2 acceleration;
    /// The acceleration away from the emitter; negative pulls in.
    float radialAcceleration = 0;
    /// Degrees a second around the emitter.
    float orbit = 0;
    /// The fraction of its speed that it loses in a second, compounded.
    float drag = 0;
    /// Its height as a multiple of its width.
    float aspect = 1;
    /// It is turned so that its picture's x axis points where it flies...
    bool facesHeading = false;
    /// ...and grows longer by the distance it covers in this many seconds.
    float stretch = 0;

    // The system.
    float simulationSpeed = 1;
    /// Particles move along with the node, instead of staying where they were born.
    bool followsNode = false;
    /// Sizes, speeds and the shape grow with the node's scale.
    bool scalesWithNode = false;
    /// The node is destroyed once the system has played and its last particle has gone.
    bool destroysNode = false;
    /// Systems that are paused and resumed together with this one.
    std::vector<Ref<ParticleSystem>> companions;

    /// The collision layers, as made by layerMask, whose edge colliders particles hit. A hit ends the
    /// particle, and the scripts of this node hear of it.
    std::uint32_t collidesWith = 0;
    /// A particle's radius for those hits.
    float collisionRadius = 0;

    /// Resumes a paused system, starts a stopped one, and leaves a playing one alone.
    void play();
    /// Ends the emission; the particles live out their lives.
    void stop();
    /// Freezes the emission and the particles.
    void pause();
    /// Removes every particle.
    void clear() { particles_.clear(); }

    /// From play until stop or pause; a system that does not loop, until its last particle has gone.
    bool isPlaying() const { return state_ == State::Playing && !paused_; }
    bool isPaused() const { return paused_; }
    /// It has particles, or may still emit some.
    bool isAlive() const { return state_ == State::Playing || !particles_.empty(); }
    /// Where the particles are, in world units.
    std::vector<Vec2> positions() const;

    void advance(float seconds) override;
    void draw(Painter& painter, const Affine& view) const override;

private:
    enum class State { Stopped, Playing };
    struct Particle {
        /// In the world; relative to the emitter when the particles follow it.
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size, rotation, spin, age, lifetime;
        int variant;
    };

    void onEnable() override;
    void onDisable() override;
    void resume();
    float nodeScale() const;
    Vec2 spaceOrigin() const;
    void emit(float seconds);
    /// `spread` places the heading within the fan, from 0 to 1.
    void spawn(Vec2 center, float spread);
    void move(float seconds);
    void collide(float seconds);

    State state_ = State::Stopped;
    bool paused_ = false;
    bool hasPlayed_ = false;
    bool burstDue_ = false;
    float roundTime_ = 0;
    /// The fraction of a particle that the rates have earned and not yet emitted.
    float owed_ = 0;
    Vec2 lastCenter_;
    std::vector<Particle> particles_;
};

}  // namespace zorbel
