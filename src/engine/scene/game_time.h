#pragma once

namespace zorbel {

/// The game's clock, which the time scale stops, and the real one beside it.
class GameTime {
public:
    static constexpr float kFixedStep = 1.0f / 60;
    /// The frame in which most rates are given.
    static constexpr float kReferenceFrame = 0.016f;
    /// A longer frame counts as this long, so a hitch cannot throw the game far ahead.
    static constexpr float kLongestFrame = 0.1f;

    /// Game seconds per real second, from the next frame on: 1 in play, 0 in a pause.
    float scale = 1;

    float now() const { return static_cast<float>(now_); }
    double preciseNow() const { return now_; }
    float frameSeconds() const { return frameSeconds_; }
    /// Seconds for which the game has been running, paused or not.
    float realNow() const { return static_cast<float>(realNow_); }
    double preciseRealNow() const { return realNow_; }
    float realFrameSeconds() const { return realFrameSeconds_; }
    long frameCount() const { return frameCount_; }

    void beginFrame(float realSeconds) {
        realFrameSeconds_ = realSeconds;
        frameSeconds_ = realSeconds * scale;
        realNow_ += realFrameSeconds_;
        now_ += frameSeconds_;
        unstepped_ += frameSeconds_;
        ++frameCount_;
    }

    /// Takes one fixed step out of the time that has passed, if there is enough.
    bool takeFixedStep() {
        if (unstepped_ < kFixedStep - 1e-6) return false;
        unstepped_ -= kFixedStep;
        return true;
    }

    /// How far the frame lies between the last fixed step and the next, from 0 to 1.
    float stepFraction() const { return static_cast<float>(unstepped_ / kFixedStep); }

private:
    double now_ = 0;
    double realNow_ = 0;
    double unstepped_ = 0;
    float frameSeconds_ = 0;
    float realFrameSeconds_ = 0;
    long frameCount_ = 0;
};

}  // namespace zorbel
