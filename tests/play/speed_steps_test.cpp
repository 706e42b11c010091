/*
 * Counts out bounces one at a time and notes which of them bring a speed step, in levels and in
 * the introduction. Each bounce asks whether a step is due before it is counted, because the count
 * takes that answer and changes the speed by it.
 */
#include "play/speed_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

TEST(SpeedSteps, FallOnTheSquaresInALevel) {
    const struct {
        int start;
        float speedUpBy;
        // In a falling level the number shown starts near the speed divided by the step, as 55 /
        // 0.6 = 91.7 gives 92, and drops by one per step.
        int shownAtStart, shownAfter;
        float speedAfter;
        std::vector<int> steps;
    } cases[]{
        {30, 4, 1, 6, 50, {1, 4, 9, 16, 25}},
        {55, -0.6f, 92, 87, 52, {1, 4, 9, 16, 25}},
        {11, -0.5f, 22, 20, 10, {1, 4}},  // it stops falling at 10
    };
    for (const auto& c : cases) {
        auto speed = static_cast<float>(c.start);
        SpeedSteps pace = SpeedSteps::atLevelStart(speed, c.start, c.speedUpBy);
        EXPECT_EQ(pace.zeSpeed, c.shownAtStart);

        std::vector<int> steps;
        for (int bounce = 1; bounce <= 30; ++bounce) {
            const bool due = pace.dueInLevel(speed, 0.5f);
            pace.countBounce(due, speed);
            if (due) steps.push_back(bounce);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(pace.zeSpeed, c.shownAfter);
        EXPECT_NEAR(speed, c.speedAfter, 1e-3);
    }
}

TEST(SpeedSteps, ComeSoonerInTheIntroduction) {
    SpeedSteps pace;
    float speed = 13;
    std::vector<int> steps;
    for (int bounce = 1; bounce <= 110; ++bounce) {
        const bool due = pace.dueInIntro();
        pace.countBounce(due, speed);
        if (due) steps.push_back(bounce);
    }
    EXPECT_EQ(steps, (std::vector{1, 3, 6, 10, 15, 21, 28, 64, 105}));
    EXPECT_EQ(speed, 13 + 9 * 3);
}

TEST(SpeedSteps, SlowingAlsoLowersTheSpeedOfAFallingLevel) {
    float speed = 60;
    SpeedSteps pace = SpeedSteps::atLevelStart(speed, 60, -0.5f);
    // Two steps of 0.5 take 1 off the speed of 60 and 2 off the 120 shown.
    pace.slowBy(2, speed);
    EXPECT_EQ(speed, 59);
    EXPECT_EQ(pace.zeSpeed, 118);
    EXPECT_TRUE(pace.dueInLevel(speed, 0.5f));
}

}  // namespace
}  // namespace zorbel
