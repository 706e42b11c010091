#pragma once

namespace zorbel {

/// The two counters that space the Zorbel's speed steps out, and the speed that the player is shown.
struct SpeedSteps {
    /// Nothing slows a Zorbel whose speed is this or less.
    static constexpr float kSlowest = 10;

    int zeSpeed = 1;
    /// What one step adds to the speed; negative on the levels that slow down.
    float speedUp = 3;
    /// Bounces since the last step.
    int collisionsWithCurrentSpeed = 0;
    int nrOfSpeedIncrements = 0;

    /// For a level that starts at `speed`.
    static SpeedSteps atLevelStart(float speed, int speedAtLvlStart, float speedUpBy);

    /// The next bounce of a level is a step. With a factor of 0.5 the k-th falls on bounce k squared.
    bool dueInLevel(float speed, float collisionMultFactor) const;
    /// The same for the second introduction, whose steps come sooner at first.
    bool dueInIntro() const;

    /// Counts a bounce, and changes `speed` if it is a step.
    void countBounce(bool isStep, float& speed);
    /// Takes that many steps off the speed, whichever way the level's own steps go.
    void slowBy(int steps, float& speed);
};

}  // namespace zorbel
