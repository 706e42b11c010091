#include "brain/pilot.h"

#include <utility>

namespace zorbel::bot {
namespace {

/// A greater change of velocity within a frame is a bounce, not the pull.
constexpr float kJolt = 0.15f;
/// A Zorbel that strays this far from its expected path needs a new plan.
constexpr float kStray = 0.03f;
constexpr int kLongAgo = -1000;

}  // namespace

void Pilot::watch(const Sight& sight) {
    if (!seen_) seen_ = {.position = sight.zorbel, .bouncedAt = sight.zorbel, .mirrorFrame = kLongAgo};
    Moment& seen = *seen_;
    const Vec2 velocity = (sight.zorbel - seen.position) / secondsOf(1);
    const bool wasSteady = steady_;
    steady_ = velocity != Vec2{} && glm::distance(velocity, seen.velocity) < kJolt;
    launched_ |= steady_;

    if (steady_ && !wasSteady) {
        // The bounce lies two steps back.
        seen.bouncedAt = sight.zorbel - velocity * secondsOf(2);
        seen.bounceFrame = sight.frame - 2;
        seen.crystalCounts = seen.bounceFrame <= seen.mirrorFrame + 1;
    }
    // A mirror that is gone has been hit, unless ripples have melted it far from the Zorbel.
    if (std::exchange(mirrorStood_, sight.mirrorStands) && !sight.mirrorStands) {
        if (plan_ && std::abs(sight.frame - plan_->bounceFrame) <= limits_.beat / 2) {
            seen.mirrorFrame = sight.frame;
            ++bounces_;
            steady_ = false;
        }
        path_.clear();
    }
    if (sight.diamonds.size() > std::exchange(diamondsKnown_, sight.diamonds.size())) path_.clear();

    seen.frame = sight.frame;
    seen.position = sight.zorbel;
    seen.velocity = steady_ || seen.mirrorFrame != sight.frame ? velocity : Vec2{};
}

Stroke Pilot::act(const Sight& sight) {
    if (!steady_ || sight.mirrorStands || sight.frame < drawnFrame_) return {};

    const int now = sight.frame + limits_.lag;
    if (!planHolds(sight)) {
        const Planner planner{sight, limits_, *seen_, now};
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
