#pragma once

#include <optional>
#include <vector>

#include "brain/planner.h"
#include "brain/stroke.h"

namespace zorbel::bot {

/// Plays one run: it follows the Zorbel from sight to sight, keeps a plan for as long as that holds, and
/// draws its mirror when the time has come.
class Pilot {
public:
    explicit Pilot(const Limits& limits) : limits_(limits) {}

    /// Takes in the sights, one after the other.
    void watch(const Sight& sight);
    /// What the finger, which is free, should do now.
    Stroke act(const Sight& sight);

    /// The Zorbel has been seen to move, and how many mirrors it has been seen to hit.
    bool launched() const { return launched_; }
    int bounces() const { return static_cast<int>(bounces_.size()); }

private:
    bool planHolds(const Sight& sight) const;
    Stroke mirrorStroke(const Sight& sight, const Plan& plan);
    /// A tap that uses up a mirror, out of the Zorbel's way.
    Stroke wastedTap(const Sight& sight) const;

    Limits limits_;

    // What has been seen.
    std::optional<Moment> seen_;
    /// The last two steps agree, so the velocity can be trusted.
    bool steady_ = false;
    bool launched_ = false, mirrorStood_ = false;
    /// The frames of the bounces off mirrors.
    std::vector<int> bounces_;

    // What is expected.
    std::vector<Moment> path_;
    std::optional<Plan> plan_;
    std::size_t diamondsKnown_ = 0;
    /// The frame in which its last mirror was finished.
    int drawnFrame_ = 0;
};

}  // namespace zorbel::bot
