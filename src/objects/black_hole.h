#pragma once

#include "engine/scene/script.h"

namespace zorbel {

class CircleCollider;

/// What the exploding planet leaves behind: it pulls the Zorbel, and ends the run when it touches the core.
/// Its node carries a point effector and two circle colliders.
class blackHole final : public Script {
public:
    /// The trigger within which it pulls, and the solid core.
    Ref<CircleCollider> blackHoleEffectorColl, endOfShowCollider;
    /// Carries the edge handler.
    Ref<Node> screenEdges;
    /// The matter that streams in, shown only where the hole pulls.
    Ref<Node> PSGravity;

    /// The level's pull, negative inwards; 0 where the hole does not pull.
    static float levelGravity();

    /// The core and the pull are off until the hole is armed, a moment after the launch.
    void setArmed(bool armed);
    /// Lets go of a Zorbel whose run has stopped, or takes hold of it again. Outlasts the arming.
    void setPulling(bool pulling);

private:
    void onStart() override;
    void onCollision(const Collision& myCol) override;
    void switchColliders();

    bool armed_ = false;
    bool pulling_ = true;
};

/// Switches the pull trigger of the black hole's node on or off. Does nothing on a level without pull.
void switchBlackHolePull(Node& hole, bool on);

/// The planet that blows up during the introduction. Its animator plays the explosion and then rests in
/// "Idle".
class explodingPlanet final : public Script {
public:
    /// From the moment it is shown until it bursts and the camera shakes.
    static constexpr float kSecondsToBurst = 1.25f;

    Ref<Node> theBlackHole;

private:
    void onFrame() override;
};

/// Turns a cloud layer of the black hole.
class CloudRotator : public Script {
protected:
    /// Counter-clockwise.
    explicit CloudRotator(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

private:
    void onFrame() override { transform().localRotation += degreesPerSecond_ * frameTime(); }

    float degreesPerSecond_;
};

/// The inner layer, and the outer one, which turns against it.
class rotateCloudsBlackHole1 final : public CloudRotator {
public:
    rotateCloudsBlackHole1() : CloudRotator(4) {}
};
class rotateCloudsBlackHole2 final : public CloudRotator {
public:
    rotateCloudsBlackHole2() : CloudRotator(-8) {}
};

}  // namespace zorbel
