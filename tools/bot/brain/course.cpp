/*
 * Predicts the Zorbel's flight by moving a Moment in steps through what one sight shows. The
 * constructor turns crystals into edges and tips; from then on the Course keeps no progress of its
 * own, as that lives in the caller's Moment. A step applies the pull, settles a crystal hit, and
 * then checks tips, diamonds, black hole and frame from the place where the step really ended.
 * Mirrors are no part of a step: the caller picks a moment, and offMirror() turns it into the
 * start of the next flight.
 */
#include "brain/course.h"

#include <array>
#include <utility>

#include "brain/limits.h"

namespace zorbel::bot {
namespace {

/// A diamond is counted on only if the Zorbel dips this far into it.
constexpr float kDiamondBite = 0.05f;
/// The berths given to the black hole and the ripples, and to a crystal's tip.
constexpr float kBerth = 0.12f;
constexpr float kTipBerth = 0.06f;
// Moment::diamonds has 64 bits, and a shift by 64 or more would be undefined.
constexpr std::size_t kMostDiamonds = 64;

// Comparing squares spares the root, but a negative distance would act like a positive one.
bool within(Vec2 a, Vec2 b, float distance) {
    return glm::dot(a - b, a - b) < distance * distance;
}

}  // namespace

Course::Course(const Sight& sight) : sight_(sight), rules_(sight.rules) {
    for (const Crystal& crystal : sight.crystals) {
        tips_.push_back(crystal.outline[crystal.outline.size() / 2]);
        for (std::size_t i = 1; i < crystal.outline.size(); ++i) {
            const Vec2 from = crystal.outline[i - 1], to = crystal.outline[i];
            const Rect reach =
                Rect::around((from + to) / 2.0f, glm::abs(to - from) + 2 * rules_.zorbelRadius);
            edges_.push_back({from, to, reach, crystal.isGate});
        }
    }
    // With a gate in sight the span stays empty, so no flight is credited with diamonds.
    if (std::ranges::none_of(sight.crystals, &Crystal::isGate))
        diamonds_ = std::span{sight.diamonds}.first(std::min(sight.diamonds.size(), kMostDiamonds));
}

bool Course::advance(Moment& moment, int frames) const {
    const Vec2 start = moment.position, pull = pullAt(start);
    // Sums up single frames in which velocity changes first and position after: three frames add 1
    // + 2 + 3 = 3 * 4 / 2 shares of the pull. The pull is sampled only at the start, so longer
    // steps near the hole are coarser.
    moment.position += (moment.velocity + pull * secondsOf(frames + 1) / 2.0f) * secondsOf(frames);
    moment.velocity += pull * secondsOf(frames);
    moment.frame += frames;

    if (edgeTouchedAt(moment.position)) hitCrystal(moment, start, frames);
    for (const Vec2& tip : tips_) {
        if (!within(moment.position, tip, 1) ||
            !within(tip, nearestOnSegment(tip, start, moment.position), rules_.zorbelRadius + kTipBerth))
            continue;
        moment.grazedTip = true;
        moment.turnFrame = moment.frame;
    }
    collect(moment);
    if (sight_.blackHole &&
        within(moment.position, *sight_.blackHole, rules_.holeRadius + rules_.zorbelRadius + kBerth))
        return false;
    return clearance(moment.position) > rules_.zorbelRadius;
}

Vec2 Course::pullAt(Vec2 position) const {
    if (rules_.pull == 0 || !sight_.blackHole) return {};
    const Vec2 way = *sight_.blackHole - position;
    const float distance = glm::length(way);
    if (distance > rules_.pullReach) return {};
    // Within one unit the pull stops growing. With a falloff of 2, it is a quarter as strong at
    // distance 2.
    return way / distance * rules_.pull / std::pow(std::max(distance, 1.0f), rules_.pullFalloff);
}

const Course::Edge* Course::edgeTouchedAt(Vec2 position) const {
    const auto touched = std::ranges::find_if(edges_, [&](const Edge& edge) {
        return edge.reach.contains(position) &&
               within(position, nearestOnSegment(position, edge.from, edge.to), rules_.zorbelRadius);
    });
    return touched == edges_.end() ? nullptr : &*touched;
}

void Course::hitCrystal(Moment& moment, Vec2 start, int frames) const {
    const Vec2 way = moment.position - start;
    // Six halvings find the contact to 1/64 of the step. The share in `touching` is one at which
    // an edge was found, so the lookup below cannot give null.
    float free = 0, touching = 1;
    for (int halvings = 0; halvings < 6; ++halvings) {
        const float middle = (free + touching) / 2;
        (edgeTouchedAt(start + way * middle) ? touching : free) = middle;
    }
    // At 1 the end itself was tested; start + way might round to a place that touches nothing.
    const Vec2 position = touching == 1 ? moment.position : start + way * touching;
    const Edge& edge = *edgeTouchedAt(position);
    const Vec2 contact = nearestOnSegment(position, edge.from, edge.to);
    const Vec2 away = normalized(position - contact);
    if (glm::dot(away, way) >= 0) return;  // it is on its way out

    moment.position = position;
    // Gives back the time not flown: of 12 frames with contact at 0.75, 3. Rounding down leaves at
    // least one frame flown, so loops that wait for a later frame still end.
    moment.frame -= static_cast<int>((1 - touching) * static_cast<float>(frames));
    // exitDirection() reads the new position and the old bouncedAt, so this must stand between the
    // two assignments.
    moment.velocity = exitDirection(moment, away) * sight_.pace;
    moment.bouncedAt = position;
    moment.turnFrame = moment.frame;
    if (std::exchange(moment.crystalCounts, false)) ++(edge.isGate ? moment.gateHits : moment.crystalHits);
}

void Course::collect(Moment& moment) const {
    const float reach = rules_.diamondRadius + rules_.zorbelRadius - kDiamondBite;
    for (std::size_t i = 0; i < diamonds_.size(); ++i) {
        Vec2 place = diamonds_[i].position;
        if (std::abs(place.y - moment.position.y) > reach) continue;
        if (diamonds_[i].onBelt) {
            // Past one end the diamond comes back at the other: with a reach of 3, 3.5 becomes
            // -2.5.
            place.x += rules_.beltSpeed * secondsOf(moment.frame - sight_.frame);
            while (place.x > rules_.beltReach) place.x -= 2 * rules_.beltReach;
        }
        if (within(place, moment.position, reach)) moment.diamonds |= std::uint64_t{1} << i;
    }
}

// The normal must be a unit vector on the Zorbel's side. With radius 0.3, a flight of (0.7, -0.7)
// onto normal (0, 1) leaves along (0.7, 1.0), 35 degrees off the normal instead of 45.
Vec2 Course::exitDirection(const Moment& moment, Vec2 normal) const {
    // The Zorbel is aimed from the contact, not from its centre, which bends short flights to the normal.
    const Vec2 flown = rules_.pull > 0 ? normalized(moment.velocity) * rules_.tangentLength
                                       : moment.position - moment.bouncedAt;
    return normalized(glm::reflect(flown, normal) + normal * rules_.zorbelRadius);
}

Moment Course::offMirror(Moment moment, Vec2 normal) const {
    moment.velocity =
        exitDirection(moment, normal) * (sight_.pace + (sight_.fastSign ? rules_.fastBoost : 0));
    moment.bouncedAt = moment.position;
    moment.turnFrame = moment.frame;
    moment.crystalCounts = true;
    return moment;
}

bool Course::melts(Vec2 from, Vec2 to, int bounceFrame, int firstFrame, int lastFrame) const {
    if (rules_.rippleSeconds == 0) return false;
    // The ring that the ripples sweep while the mirror stands.
    const float inner = (secondsOf(firstFrame - bounceFrame - 1) - rules_.rippleSeconds) * rules_.rippleSpeed;
    // Ripples of 0.5 s at speed 2 sweep from 1 to 3 between frames 61 and 89 after the bounce, if
    // their reach allows; a frame is added at either end.
    const float outer =
        std::min(secondsOf(lastFrame - bounceFrame + 1) * rules_.rippleSpeed, rules_.rippleReach);
    if (inner > outer) return false;

    const Rect& area = sight_.area;
    const std::array corners{area.origin, Vec2{area.left(), area.top()}, Vec2{area.right(), area.top()},
                             Vec2{area.right(), area.bottom()}};
    // A mirror escapes a corner's ripples if both ends, and so all between them, lie inside the
    // inner circle, or if its nearest point lies beyond the outer one.
    return std::ranges::any_of(corners, [&](Vec2 corner) {
        // Squaring would turn a negative radius into a real circle; at 0 nothing lies inside.
        const float passed = std::max(inner - kBerth, 0.0f);
        return !(within(corner, from, passed) && within(corner, to, passed)) &&
               within(corner, nearestOnSegment(corner, from, to), outer + kBerth);
    });
}

float Course::clearance(Vec2 point) const {
    const Vec2 room = sight_.area.size / 2.0f - glm::abs(point - sight_.area.center());
    // Negative outside the frame, so advance() also ends a flight that has overshot it.
    return std::min(room.x, room.y);
}

bool Course::inComfort(Vec2 point) const {
    return sight_.comfortZone && within(point, *sight_.comfortZone, rules_.comfortRadius);
}

}  // namespace zorbel::bot
