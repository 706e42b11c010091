#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/ui/interface.h"
#include "platform/input.h"

namespace zorbel {

/// Remembers what the last frames showed where a press can land, so that a press lands only on what the
/// player has had in plain view, arrived and standing still, for `kSettleSeconds` before it began. Whatever
/// a closing panel uncovers, and a scene that fades in, wait the same while.
class PressGuard {
public:
    enum class Veil {
        None,
        /// A fade lies over the scene: its interface is not yet in view, though what is beneath may be.
        Interface,
        /// Nothing beneath can be pressed.
        All,
    };

    /// Notes what the frame that has just been made shows, `time` real seconds into the run.
    void see(World& world, double time, Veil veil);
    /// Notes a frame that shows none of the game.
    void seeNothing(double time);

    /// Whether a press that begins at `time` may land on `target`, or on the scene beneath the interface
    /// when that is null: the same must have shown there, unchanged, since a while before.
    bool allows(Vec2 pixel, const PressTarget* target, double time) const;
    /// The same for dragging or stopping a list, which its rows moving within it does not change.
    bool allowsList(Vec2 pixel, const PressTarget& view, double time) const;

private:
    struct Sight {
        double time;
        Veil veil;
        std::vector<PressTarget> targets;
    };
    using Same = std::function<bool(const Sight&, const PressTarget* seen)>;

    /// Whether each frame on screen during the last while passes `same` with what showed at the pixel.
    bool steady(Vec2 pixel, double time, Veil tolerated, const Same& same) const;
    Sight& next(double time, Veil veil);

    std::deque<Sight> sights_;
};

}  // namespace zorbel
