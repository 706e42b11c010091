#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/press_guard.h"
#include "platform/geometry.h"

namespace zorbel {

class Button;
class ScrollView;
class World;
struct Overlay;

/// Hands the pointer to whatever is under it, the topmost interface element or else a collider, and lets the
/// back key through to the scripts that read it. Neither acts on what the player cannot yet have seen, or
/// has only just seen: such a press on the interface does nothing at all, and not even the scripts that read
/// the pointer see it until it ends; such a press on the scene is held back only as a tap, and reaches them
/// from where it went down as soon as it moves as a swipe. A collider takes a tap as a button takes a click,
/// not within a moment of the tap before, and the back key rests a while after it has acted.
class InputRouter {
public:
    explicit InputRouter(World& world) : world_(world) {}

    /// Deals with this frame's input. While `blocked`, nothing can be pressed or clicked.
    void route(bool blocked);
    /// Forgets the press under way, clicking nothing.
    void cancel();
    /// Notes what the frame just made shows, with what its overlay lays over it.
    void see(const Overlay& overlay);
    /// Notes a frame in which one of the platform's screens covers the game, and whether the back key has
    /// just closed it.
    void seeNothing(bool backActed);
    /// Whether a press that began at a pixel `seconds` from now would be taken, all else staying as it is.
    bool wouldTake(Vec2 pixel, float seconds) const;
    /// The same for the back key.
    bool wouldTakeBack(float seconds) const;

private:
    enum class Press {
        None,
        Taken,
        /// Nothing sees it until it ends.
        Refused,
        /// Nothing sees it unless it moves as a swipe.
        HeldBack,
    };

    /// Whether the back key, going down at `time`, reaches the scripts.
    bool takesBack(double time) const;
    /// What becomes of a press that begins at a pixel now.
    Press press(Vec2 pixel);
    /// Whether the guard lets a press at a pixel land on the first of the targets there.
    bool allowed(const std::vector<PressTarget>& targets, Vec2 pixel, double time) const;
    /// The collider that a press at a pixel would land on, beneath the interface, or null.
    Node* colliderAt(Vec2 pixel) const;
    /// Whether a collider has been tapped within a moment of `time`.
    bool justTapped(const Node* collider, double time) const;
    /// Hands a held back press to the scripts once it moves as a swipe.
    void letThrough(InputState& input);
    void follow(Vec2 pixel);
    void release(Vec2 pixel);
    /// The button that a press at a point would land on, or null.
    Button* buttonAt(Vec2 pixel) const;

    World& world_;
    PressGuard guard_;
    Press press_ = Press::None;
    Ref<Button> button_;
    Ref<ScrollView> scrollView_;
    Vec2 pressedAt_;
    Vec2 lastPixel_;
    bool dragging_ = false;
    /// Until when the back key rests, in real seconds.
    double backRestsUntil_ = 0;
    /// The collider that the last press on the scene began on, and when that press last began or ended.
    Ref<Node> tapped_;
    double tappedAt_ = 0;
};

}  // namespace zorbel
