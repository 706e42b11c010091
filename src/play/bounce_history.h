#pragma once

#include <vector>

#include "platform/geometry.h"
#include "play/speed_steps.h"

namespace zorbel {

/// A diamond that was on the screen at a bounce.
struct diamondsFromPast {
    Vec2 theDiamond;
    bool isScrolling = false;
};

/// The state of a level right after one mirror bounce. What the level does not have stays 0.
struct zorbelInPast : SpeedSteps {
    Vec2 position;
    /// The far point that the Zorbel was sent towards.
    Vec2 dirToReflect;
    float speed = 0;
    int reflections = 0;
    int diamonds = 0;
    /// In the unit of the level's target.
    float progress = 0;
    /// The shop's discount can make it a fraction.
    float slowPrice = 0;
    int garbagePrice = 0;
    /// Seconds that the stopwatch had run.
    float countDownTime = 0;
    int mirrorsCount = 0;
    int verticesCount = 0;
    int diamondsCollectedCount = 0;
    int gateLife = 0;
    std::vector<diamondsFromPast> pastDiamond;
};

/// The last six mirror bounces, of which the oldest lies five before the newest.
class BounceHistory {
public:
    void record(zorbelInPast bounce) {
        if (bounces_.size() == kKept) bounces_.erase(bounces_.begin());
        bounces_.push_back(std::move(bounce));
    }
    /// Null when there is none.
    const zorbelInPast* oldest() const { return bounces_.empty() ? nullptr : &bounces_.front(); }
    void clear() { bounces_.clear(); }

private:
    static constexpr std::size_t kKept = 6;
    std::vector<zorbelInPast> bounces_;
};

}  // namespace zorbel
