#pragma once

#include <optional>
#include <vector>

#include "brain/course.h"
#include "brain/limits.h"
#include "brain/taste.h"

namespace zorbel::bot {

/// A mirror to draw, in world units.
struct Plan {
    Vec2 from, to;
    /// The frame after which the finger sets out, and that of the bounce.
    int startFrame = 0, bounceFrame = 0;
    /// How often the finger runs along the mirror; more than once only to use up points.
    int legs = 1;
};

/// Chooses where to catch a flight and at what angle, by imagining the flight that would follow each choice
/// and the best place to catch that one.
class Planner {
public:
    /// `seen` is the Zorbel of that sight, and `bounces` are the frames of its latest bounces off mirrors.
    /// The sight and the frames must outlive the planner.
    Planner(const Sight& sight, const Limits& limits, const Moment& seen, std::span<const int> bounces);

    /// The flight as it will go without a mirror, frame by frame from the one seen.
    const std::vector<Moment>& path() const { return path_; }
    /// Nothing if the flight cannot be caught, or wins the level as it is.
    std::optional<Plan> plan() const;

private:
    struct Choice {
        Plan plan;
        float worth;
    };

    std::optional<Choice> bestAngleAt(const Moment& moment) const;
    std::optional<Plan> fitMirror(const Moment& moment, Vec2 normal) const;
    bool canDraw(const Plan& plan) const;
    /// Ripples that are under way already would melt the mirror.
    bool melts(const Plan& plan) const;
    Plan withMostLegs(Plan plan) const;

    /// The worth of a flight that has just left a mirror.
    float outlook(Moment moment) const;
    /// The worth of all that has happened until a moment, and of bouncing there.
    float worthOfCatch(const Moment& moment) const;
    /// The cost of having only so many frames to see a bounce and draw the next mirror.
    float haste(int frames, float speed) const;
    /// The frames from the start of a stroke to the bounce.
    int lead(float speed) const;
    bool wins(const Moment& moment) const { return taste_.diamondWins && moment.diamonds != 0; }

    const Sight& sight_;
    Limits limits_;
    Course course_;
    Taste taste_;
    std::span<const int> bounces_;
    /// The first frame after which a stroke can start.
    int now_;
    /// The finger's error and half a mirror's length, in world units.
    float error_, halfLength_;
    std::vector<Moment> path_;
};

}  // namespace zorbel::bot
