#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "brain/sight.h"

namespace zorbel::bot {

/// The Zorbel at one frame of an imagined flight.
struct Moment {
    int frame = 0;
    /// In world units, and in those a second.
    Vec2 position, velocity;
    /// Where it last bounced, and when it last did something that has to be seen to be believed.
    Vec2 bouncedAt;
    int turnFrame = 0;
    /// A crystal counts only once for each mirror.
    bool crystalCounts = true;

    // What the flight has brought so far.
    /// A bit for each of the sight's diamonds.
    std::uint64_t diamonds = 0;
    int crystalHits = 0, gateHits = 0;
    /// It has come so near a crystal's tip that it may go anywhere.
    bool grazedTip = false;
};

/// The bot's own model of the rules: it flies an imagined Zorbel through what one sight shows.
class Course {
public:
    /// The sight must outlive the course.
    explicit Course(const Sight& sight);

    /// Flies on for some frames, or to a crystal and off it. False if the run is lost on the way.
    bool advance(Moment& moment, int frames) const;
    /// The Zorbel as it leaves a mirror with that normal.
    Moment offMirror(Moment moment, Vec2 normal) const;

    /// Ripples from a bounce in `bounceFrame` touch a mirror that stands between two frames.
    bool melts(Vec2 from, Vec2 to, int bounceFrame, int firstFrame, int lastFrame) const;
    /// The distance to the nearest side of the frame.
    float clearance(Vec2 point) const;
    bool inComfort(Vec2 point) const;

private:
    struct Edge {
        Vec2 from, to;
        /// Outside this the Zorbel cannot touch it.
        Rect reach;
        bool isGate;
    };

    const Edge* edgeTouchedAt(Vec2 position) const;
    void hitCrystal(Moment& moment, Vec2 start, int frames) const;
    void collect(Moment& moment) const;
    Vec2 pullAt(Vec2 position) const;
    Vec2 exitDirection(const Moment& moment, Vec2 normal) const;

    const Sight& sight_;
    const Rules& rules_;
    std::vector<Edge> edges_;
    std::vector<Vec2> tips_;
    /// Those that can be reached.
    std::span<const Diamond> diamonds_;
};

}  // namespace zorbel::bot
