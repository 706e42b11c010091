#include "brain/planner.h"

#include <array>
#include <bit>

namespace zorbel::bot {
namespace {

/// How far ahead a flight is followed.
constexpr int kHorizon = 4 * kFramesPerSecond;
/// The distances between the catches that are tried, and between the steps of the flights after them.
constexpr float kCatchSpacing = 0.25f, kStride = 0.2f;
/// The mirror is tried at this many tilts, so many degrees apart, around square to the flight.
constexpr int kTilts = 71;
constexpr float kTiltStep = 2;

/// Half a mirror, in world units: long for a true angle, but short among ripples.
constexpr float kHalfLength = 0.65f, kHalfLengthInRipples = 0.45f, kLeastHalfLength = 0.25f;
/// The Zorbel cannot be caught closer to the frame than the first, and is in no danger beyond the second.
constexpr float kLeastClearance = 0.5f, kEasyClearance = 0.9f;
/// Time to spare beyond this adds no comfort.
constexpr float kEasyFrames = 20;
/// A catch that is only foreseen, not yet planned, must have this much.
constexpr int kSpareFrames = 4;

// Costs, in the points of `Taste`.
constexpr float kLoss = 30, kHaste = 2.5f, kBlind = 2, kNearFrame = 1.5f, kGrazedTip = 4, kPerUnitCut = 1;

/// 1 with nothing to spare, easing to 0 with `easy` or more.
float squeeze(float spare, float easy) {
    const float lack = std::max(1 - spare / easy, 0.0f);
    return lack * lack;
}

int framesToFly(float distance, float speed) {
    return std::max(static_cast<int>(distance / speed * kFramesPerSecond), 1);
}

/// The mean of the values around one, weighted by a bell curve whose deviation is `spread` places.
float blurred(const std::array<float, kTilts>& values, int center, float spread) {
    const int radius = static_cast<int>(std::ceil(2.5f * spread));
    float sum = 0, weights = 0;
    for (int offset = -radius; offset <= radius; ++offset) {
        const float deviations = static_cast<float>(offset) / spread;
        const float weight = std::exp(-deviations * deviations / 2);
        sum += weight * values[std::clamp(center + offset, 0, kTilts - 1)];
        weights += weight;
    }
    return sum / weights;
}

}  // namespace

Planner::Planner(const Sight& sight, const Limits& limits, const Moment& seen, std::span<const int> bounces)
    : sight_(sight),
      limits_(limits),
      course_(sight),
      taste_(tasteFor(sight)),
      bounces_(bounces),
      now_(sight.frame + limits.lag),
      error_(limits.error * sight.screenSize.x / sight.toScreen.scale()),
      halfLength_(sight.rules.rippleSeconds > 0 ? kHalfLengthInRipples : kHalfLength),
      path_{seen} {
    for (Moment moment = seen; path_.size() < kHorizon && course_.advance(moment, 1);)
        path_.push_back(moment);
}

std::optional<Plan> Planner::plan() const {
    if (wins(path_.back())) return {};

    std::optional<Choice> best;
    for (std::size_t i = 0; i < path_.size();) {
        const std::optional<Choice> choice = bestAngleAt(path_[i]);
        if (choice && (!best || choice->worth > best->worth)) best = choice;
        i += choice ? framesToFly(kCatchSpacing, glm::length(path_[i].velocity)) : 1;
    }
    if (!best) return {};
    return sight_.rules.goal == Goal::UsePoints ? withMostLegs(best->plan) : best->plan;
}

std::optional<Planner::Choice> Planner::bestAngleAt(const Moment& moment) const {
    if (moment.frame - lead(glm::length(moment.velocity)) < now_) return {};

    const float facing = angleOf(-moment.velocity);
    std::array<Vec2, kTilts> normals;
    std::array<std::optional<Plan>, kTilts> mirrors;
    for (int i = 0; i < kTilts; ++i) {
        normals[i] = directionOf(facing + static_cast<float>(i - kTilts / 2) * kTiltStep);
        mirrors[i] = fitMirror(moment, normals[i]);
    }
    if (std::ranges::none_of(mirrors, &std::optional<Plan>::has_value)) return {};

    std::array<float, kTilts> outlooks;
    for (int i = 0; i < kTilts; ++i) outlooks[i] = outlook(course_.offMirror(moment, normals[i]));

    std::optional<Choice> best;
    for (int i = 0; i < kTilts; ++i) {
        if (!mirrors[i]) continue;
        // The finger's error turns the mirror, so an angle is worth what its neighbours are. The turn
        // deviates by 0.7 of the error over the length, in radians; the rest is caution.
        const float length = glm::distance(mirrors[i]->from, mirrors[i]->to);
        const float spread = 0.85f * error_ / length * kDegreesPerRadian / kTiltStep;
        const float worth = blurred(outlooks, i, spread) - kPerUnitCut * (2 * halfLength_ - length);
        if (!best || worth > best->worth) best = {*mirrors[i], worth};
    }

    // What the flight brings is in every outlook already; what the catch itself costs is not.
    best->worth += worthOfCatch(moment);
    if (moment.turnFrame > sight_.frame)
        best->worth -= haste(moment.frame - moment.turnFrame, glm::length(moment.velocity));
    return best;
}

std::optional<Plan> Planner::fitMirror(const Moment& moment, Vec2 normal) const {
    const Vec2 contact = moment.position - normal * sight_.rules.zorbelRadius;
    const Vec2 room = sight_.area.size / 2.0f - sight_.rules.frameMargin - error_;
    const Vec2 offset = contact - sight_.area.center();
    if (std::abs(offset.x) > room.x || std::abs(offset.y) > room.y) return {};

    const auto reach = [&](Vec2 way) {
        const Vec2 toSide = (room - offset * glm::sign(way)) / glm::max(glm::abs(way), 1e-6f);
        return std::min({halfLength_, toSide.x, toSide.y});
    };
    // It is drawn away from the Zorbel.
    const Vec2 along =
        perpendicular(normal) * (glm::dot(perpendicular(normal), moment.velocity) < 0 ? -1.0f : 1);
    const float behind = reach(-along), ahead = reach(along);
    if (std::min(behind, ahead) < kLeastHalfLength) return {};

    const Plan plan{.from = contact - along * behind,
                    .to = contact + along * ahead,
                    .startFrame = moment.frame - lead(glm::length(moment.velocity)),
                    .bounceFrame = moment.frame};
    return canDraw(plan) ? std::optional{plan} : std::nullopt;
}

bool Planner::canDraw(const Plan& plan) const {
    if (melts(plan)) return false;

    // The last leg runs from `from` to `to`, and the Zorbel must keep clear of all that is drawn until then.
    const int endFrame = plan.startFrame + 1 + plan.legs * limits_.beat;
    for (int frame = plan.startFrame + 1; frame <= endFrame + 1; ++frame) {
        const Vec2 zorbel = path_[frame - sight_.frame].position;
        const float left =
            std::max(static_cast<float>(endFrame - frame) / static_cast<float>(limits_.beat), 0.0f);
        const Vec2 finger = glm::mix(plan.to, plan.from, 1 - std::abs(1 - std::fmod(left, 2.0f)));
        if (glm::distance(zorbel, finger) < sight_.rules.forbiddenRadius + error_ ||
            glm::distance(zorbel, nearestOnSegment(zorbel, plan.from, plan.to)) <
                sight_.rules.zorbelRadius + error_)
            return false;
    }
    return true;
}

bool Planner::melts(const Plan& plan) const {
    return std::ranges::any_of(bounces_, [&](int bounce) {
        return course_.melts(plan.from, plan.to, bounce, plan.startFrame, plan.bounceFrame);
    });
}

Plan Planner::withMostLegs(Plan plan) const {
    for (Plan longer = plan;; plan = longer) {
        ++longer.legs;
        longer.startFrame -= limits_.beat;
        if (longer.startFrame < now_ || !canDraw(longer)) return plan;
    }
}

float Planner::outlook(Moment moment) const {
    const int start = moment.frame;
    const float speed = glm::length(moment.velocity);
    const int stride = framesToFly(kStride, speed), strokeLead = lead(speed);
    const auto earned = [&] {
        return taste_.perSecond * secondsOf(moment.frame - sight_.frame) +
               taste_.perDiamond * static_cast<float>(std::popcount(moment.diamonds)) +
               taste_.perCrystalHit * static_cast<float>(moment.crystalHits) +
               taste_.perGateHit * static_cast<float>(moment.gateHits) - (moment.grazedTip ? kGrazedTip : 0);
    };

    float best = -kLoss;
    while (moment.frame < start + kHorizon) {
        const bool alive = course_.advance(moment, stride);
        if (wins(moment)) return earned();
        if (!alive) break;
        if (moment.frame - start < limits_.lag + strokeLead + kSpareFrames ||
            course_.clearance(moment.position) < kLeastClearance)
            continue;

        const float worth = earned() + worthOfCatch(moment) - haste(moment.frame - moment.turnFrame, speed);
        if (worth <= best) continue;
        const Vec2 heading = normalized(moment.velocity), half = perpendicular(heading) * halfLength_;
        const Vec2 contact = moment.position + heading * sight_.rules.zorbelRadius;
        // Its place and time are only roughly known, so a narrow gap in the ripples will not do.
        const Plan next{contact - half, contact + half, moment.frame - strokeLead - kSpareFrames,
                        moment.frame + kSpareFrames};
        if (!melts(next) && !course_.melts(next.from, next.to, start, next.startFrame, next.bounceFrame))
            best = worth;
    }
    return best;
}

float Planner::worthOfCatch(const Moment& moment) const {
    // The flight after the catch needs room too, and may be FAST.
    const float speed = sight_.pace + sight_.rules.fastBoost;
    const Vec2 toFarCorner = glm::abs(moment.position - sight_.area.center()) + sight_.area.size / 2.0f;
    const int longestFlight = framesToFly(glm::length(toFarCorner - kEasyClearance), speed);

    return (course_.inComfort(moment.position) ? taste_.perComfortBounce : 0) - haste(longestFlight, speed) -
           kNearFrame * squeeze(course_.clearance(moment.position) - kLeastClearance,
                                kEasyClearance - kLeastClearance);
}

float Planner::haste(int frames, float speed) const {
    // It takes two more sights to tell the new direction.
    const int spare = frames - limits_.lag - 2 - lead(speed);
    return kHaste * squeeze(static_cast<float>(spare), kEasyFrames) + (spare < 0 ? kBlind : 0);
}

int Planner::lead(float speed) const {
    const float lastStretch = sight_.rules.forbiddenRadius - sight_.rules.zorbelRadius + 2 * error_;
    // A frame each for the press, the release, and the last segment to become solid.
    return limits_.beat + 3 + framesToFly(lastStretch, speed);
}

}  // namespace zorbel::bot
