#include "brain/pilot.h"

#include <utility>

namespace zorbel::bot {
namespace {

/// A greater change of velocity within a frame is a bounce, not the pull.
constexpr float kJolt = 0.15f;
/// A Zorbel that strays this far from its expected path needs a new plan.
constexpr float kStray = 0.03f;
/// The ripples of older bounces have died.
constexpr std::size_t kRipplingBounces = 4;

}  // namespace

void Pilot::watch(const Sight& sight) {
    if (!seen_) seen_ = {.position = sight.zorbel, .bouncedAt = sight.zorbel};
    Moment& seen = *seen_;
    const Vec2 velocity = (sight.zorbel - seen.position) / secondsOf(1);
    const bool wasSteady = steady_;
    steady_ = velocity != Vec2{} && glm::distance(velocity, seen.velocity) < kJolt;
    launched_ |= steady_;

    if (steady_ && !wasSteady) {
        // The bounce lies two steps back.
        seen.bouncedAt = sight.zorbel - velocity * secondsOf(2);
        seen.turnFrame = sight.frame - 2;
        seen.crystalCounts = !bounces_.empty() && seen.turnFrame <= bounces_.back() + 1;
    }
    bool bounced = false;
    // A mirror that is gone has been hit, unless ripples have melted it far from the Zorbel.
    if (std::exchange(mirrorStood_, sight.mirrorStands) && !sight.mirrorStands) {
        bounced = plan_ && std::abs(sight.frame - plan_->bounceFrame) <= limits_.beat / 2;
        path_.clear();
    }
    if (bounced) {
        bounces_.push_back(sight.frame);
        steady_ = false;
    }
    if (sight.diamonds.size() > std::exchange(diamondsKnown_, sight.diamonds.size())) path_.clear();

    seen.frame = sight.frame;
    seen.position = sight.zorbel;
    seen.velocity = bounced ? Vec2{} : velocity;
}

Stroke Pilot::act(const Sight& sight) {
    if (!steady_ || sight.mirrorStands || sight.frame < drawnFrame_) return {};

    const int now = sight.frame + limits_.lag;
    if (!planHolds(sight)) {
        const Planner planner{sight, limits_, *seen_,
                              std::span{bounces_}.last(std::min(bounces_.size(), kRipplingBounces))};
        path_ = planner.path();
        plan_ = planner.plan();
    }
    if (!plan_) return {};
    if (now == plan_->startFrame) return mirrorStroke(sight, *plan_);

    const bool timeForATap = now + 2 * limits_.beat + 1 <= plan_->startFrame;
    return sight.rules.goal == Goal::UseMirrors && timeForATap ? wastedTap(sight) : Stroke{};
}

bool Pilot::planHolds(const Sight& sight) const {
    if (path_.empty() || (plan_ && plan_->startFrame < sight.frame + limits_.lag)) return false;
    const auto flown = static_cast<std::size_t>(sight.frame - path_.front().frame);
    return flown < path_.size() && glm::distance(path_[flown].position, sight.zorbel) < kStray;
}

Stroke Pilot::mirrorStroke(const Sight& sight, const Plan& plan) {
    drawnFrame_ = plan.startFrame + 1 + plan.legs * limits_.beat;
    Stroke stroke;
    for (int legsLeft = plan.legs; legsLeft >= 0; --legsLeft)
        stroke.push_back(sight.toScreen(legsLeft % 2 == 0 ? plan.to : plan.from));
    return stroke;
}

Stroke Pilot::wastedTap(const Sight& sight) const {
    const Vec2 zorbel = path_[sight.frame + limits_.lag - path_.front().frame].position;
    const Vec2 center = sight.area.center();
    return {sight.toScreen(center + Vec2{0, zorbel.y > center.y ? -0.3f : 0.3f} * sight.area.size)};
}

}  // namespace zorbel::bot
