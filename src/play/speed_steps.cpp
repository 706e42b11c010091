/*
 * Spaces out the speed steps of a run: a bounce is first tested with dueInLevel or dueInIntro and
 * then counted by countBounce, so the bounce under test is not yet in the counters.
 */
#include "play/speed_steps.h"

#include <cmath>

namespace zorbel {

SpeedSteps SpeedSteps::atLevelStart(float speed, int speedAtLvlStart, float speedUpBy) {
    const int wholeSpeed = static_cast<int>(speed);
    if (speedUpBy >= 0) return {.zeSpeed = wholeSpeed / speedAtLvlStart, .speedUp = speedUpBy};

    // A speed of 60 with steps of -3 is shown as 20 and starts with 3 increments, so the first
    // step has to wait.
    const int shown = static_cast<int>(std::nearbyint(static_cast<float>(wholeSpeed) / -speedUpBy));
    return {.zeSpeed = shown, .speedUp = speedUpBy, .nrOfSpeedIncrements = wholeSpeed / shown};
}

bool SpeedSteps::dueInLevel(float speed, float collisionMultFactor) const {
    const auto bounces = static_cast<float>(collisionsWithCurrentSpeed);
    return collisionMultFactor * bounces + static_cast<float>(nrOfSpeedIncrements) <= bounces &&
           (speedUp > 0 || speed > kSlowest);
}

bool SpeedSteps::dueInIntro() const {
    // Six increments wait for 6 bounces, seven for 35.
    return collisionsWithCurrentSpeed >= (collisionsWithCurrentSpeed <= 6 ? 1 : 5) * nrOfSpeedIncrements;
}

void SpeedSteps::countBounce(bool isStep, float& speed) {
    if (!isStep) {
        ++collisionsWithCurrentSpeed;
        return;
    }
    collisionsWithCurrentSpeed = 0;
    speed += speedUp;
    zeSpeed += speedUp < 0 ? -1 : 1;
    ++nrOfSpeedIncrements;
}

void SpeedSteps::slowBy(int steps, float& speed) {
    zeSpeed -= steps;
    speed -= std::abs(speedUp) * static_cast<float>(steps);
    collisionsWithCurrentSpeed = 0;
    // Fewer increments also shorten the wait for the next step.
    nrOfSpeedIncrements -= steps;
}

}  // namespace zorbel
