#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/press_guard.h"
#include "platform/geometry.h"

namespace zorbel {

class Button;
class ScrollView;
class World;
struct Overlay;

/// Hands the pointer to whatever is under it: the topmost interface element, or else a collider. A press
/// that lands on what the player cannot yet have seen, or has only just seen, does nothing at all: not even
/// the scripts that read the pointer see it, until it ends.
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    /// Deals with this frame's input. While `blocked`, nothing can be pressed or clicked.
    void route(bool blocked);
    /// Forgets the press under way, clicking nothing.
    void cancel();
    /// Notes what the frame just made shows, with what its overlay lays over it.
    void see(const Overlay& overlay);
    /// Notes a frame in which one of the platform's screens covers the game.
    void seeNothing();
    /// Whether a press that began at a pixel `seconds` from now would be taken, all else staying as it is.
    bool wouldTake(Vec2 pixel, float seconds) const;

private:
    /// False if the press is refused.
    bool press(Vec2 pixel);
    /// Whether the guard lets a press at a pixel land on the first of the targets there.
    bool allowed(const std::vector<PressTarget>& targets, Vec2 pixel, double time) const;
    void pressCollider(Vec2 pixel);
    void follow(Vec2 pixel);
    void release(Vec2 pixel);
    /// The button that a press at a point would land on, or null.
    Button* buttonAt(Vec2 pixel) const;

    World& world_;
    PressGuard guard_;
    Ref<Button> button_;
    Ref<ScrollView> scrollView_;
    Vec2 pressedAt_;
    Vec2 lastPixel_;
    bool dragging_ = false;
    /// The press under way was refused.
    bool refused_ = false;
};

}  // namespace zorbel
