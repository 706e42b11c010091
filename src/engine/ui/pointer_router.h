#pragma once

#include "engine/scene/ref.h"
#include "platform/geometry.h"

namespace zorbel {

class Button;
class ScrollView;
class World;

/// Hands the pointer to whatever is under it: the topmost interface element, or else a collider.
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    /// Deals with this frame's input. While `blocked`, nothing can be pressed or clicked.
    void route(bool blocked);
    /// Forgets the press under way, clicking nothing.
    void cancel();

private:
    void press(Vec2 pixel);
    void pressCollider(Vec2 pixel);
    void follow(Vec2 pixel);
    void release(Vec2 pixel);
    /// The button that a press at a point would land on, or null.
    Button* buttonAt(Vec2 pixel) const;

    World& world_;
    Ref<Button> button_;
    Ref<ScrollView> scrollView_;
    Vec2 pressedAt_;
    Vec2 lastPixel_;
    bool dragging_ = false;
};

}  // namespace zorbel
