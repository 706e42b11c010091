#pragma once

#include <memory>

namespace zorbel {

class World;

/// Moves the world's bodies and reports what they meet. Bodies and colliders are plain data; each step
/// brings the simulation behind them up to date first, so scripts may change them at any time.
class Physics {
public:
    explicit Physics(World& world);
    ~Physics();

    /// Simulates one fixed step, then tells the scripts of its contacts and trigger events.
    void step(float seconds);
    /// Has bodies drawn `fraction` of the way from where the last step found them to where it left them.
    void interpolate(float fraction);

private:
    class Simulation;
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace zorbel
