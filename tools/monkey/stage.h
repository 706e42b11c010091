#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "platform/geometry.h"

namespace zorbel {

class Node;
class World;

/// The parts of one load of a scene that the monkey and its checks look at. What the scene lacks is empty.
struct Stage {
    Stage() = default;
    explicit Stage(World& world);

    std::string scene;
    Ref<Node> camera, zorbel, pausePanel, retryPanel, completePanel, slowButton, garbageButton;

    /// Another load has taken its place.
    bool gone() const { return !camera; }
    bool isLevel() const;
    /// One of the three panels shows.
    bool covered() const;
    /// The Zorbel moves, and no panel shows.
    bool inFlight() const;
    /// The scene waits for a tap on the Zorbel.
    bool awaitsATap() const;

    /// In world units.
    Vec2 position() const;
    Vec2 velocity() const;
};

/// The panel is there, and active.
bool shows(const Ref<Node>& panel);

/// The rectangle inside the frame, in world units.
Rect playArea();

}  // namespace zorbel
