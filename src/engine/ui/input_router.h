#pragma once

#include <vector>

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
/// from where it went down as soon as it moves as a swipe. A press belongs to what it began on: once
/// something that arrived after it lies where the scripts would see the finger, nothing sees it any more.
/// Every control, a button, a row or a collider, takes a tap not within a moment of the press of the tap
/// before on it, and the back key rests a while after it has acted.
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
    /// Whether a press that began at a pixel `seconds` from now would act on what it lands on, all else
    /// staying as it is.
    bool wouldTake(Vec2 pixel, float seconds) const;
    /// The same for the back key.
    bool wouldTakeBack(float seconds) const;

private:
    /// What becomes of a press.
    enum class Press {
        None,
        /// It acts on what it began on.
        Taken,
        /// Nothing sees it until it ends.
        Ignored,
        /// A tap on the scene that came too soon: nothing sees it unless it moves as a swipe.
        TapWithheld,
    };
    /// What a press that begins at a pixel at some moment would come to.
    struct Landing {
        Press fate = Press::None;
        /// The element it lands on; null on the scene.
        const PressTarget* target = nullptr;
        /// The collider it lands on, beneath the interface; null if none.
        Node* collider = nullptr;
        /// The serial of the control it taps, the element or else the collider, once that has stood in view
        /// for it; 0 otherwise. Acted or not, such a tap holds the next one on that control back.
        std::uint64_t control = 0;
        /// It may click the element, or tap the collider: a row that has only just come into view can
        /// still be dragged with its list, but not chosen.
        bool acts = false;
    };
    /// A press on a control, and when it began, in real seconds.
    struct RecentTap {
        std::uint64_t control;
        double time;
    };

    /// Whether the back key, going down at `time`, reaches the scripts.
    bool takesBack(double time) const;
    /// What a press at a pixel at `time` lands on, among the targets that show, and what it does there.
    Landing land(const std::vector<PressTarget>& targets, Vec2 pixel, double time) const;
    /// Begins a press at a pixel now, and tells what becomes of it.
    Press press(Vec2 pixel, bool blocked);
    /// The collider that a press at a pixel would land on, beneath the interface, or null.
    Node* colliderAt(Vec2 pixel) const;
    /// Whether the element under a pixel, in this frame's view, was already there when the press began.
    bool stillOwns(Vec2 pixel) const;
    /// Hands a withheld tap to the scripts once it moves as a swipe.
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
    /// What shows where presses land, as this frame's press is judged.
    std::vector<PressTarget> view_;
    /// What showed there when the press under way began, by serial.
    std::vector<std::uint64_t> shownAtPress_;
    /// Until when the back key rests, in real seconds.
    double backRestsUntil_ = 0;
    /// The presses on controls within the last settle time.
    std::vector<RecentTap> recentTaps_;
};

}  // namespace zorbel
