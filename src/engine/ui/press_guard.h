#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/ui/interface.h"
#include "platform/input.h"

namespace zorbel {

/// Remembers what the last frames showed where a press can land, so that a press lands only on what the
/// player has had in plain view, arrived and standing still, for `kSettleSeconds` before it began. Whatever
/// a closing panel uncovers, and a scene that fades in, wait the same while; so does the back key.
class PressGuard {
public:
    /// Notes what the frame that has just been made shows, `time` real seconds into the run. While
    /// `veiled`, nothing of it is in view or can be pressed.
    void see(World& world, double time, bool veiled);
    /// Notes a frame that shows none of the game.
    void seeNothing(double time);

    /// Whether a press that begins at `time` may land on `target`, or on the scene beneath the interface
    /// when that is null: the same must have shown there, unchanged, since a while before.
    bool allows(Vec2 pixel, const PressTarget* target, double time) const;
    /// The same for dragging or stopping a list, which its rows moving within it does not change.
    bool allowsList(Vec2 pixel, const PressTarget& view, double time) const;
    /// The same for the back key, on what it lands on now (`backKeyTarget`).
    bool allowsBack(const PressTarget* target, double time) const;

private:
    struct Sight {
        double time;
        bool veiled;
        std::vector<PressTarget> targets;
    };
    using Same = std::function<bool(const Sight&)>;

    /// Whether each unveiled frame on screen during the last while passes `same`.
    bool steady(double time, const Same& same) const;
    static bool same(const PressTarget* now, const PressTarget* seen);

    std::deque<Sight> sights_;
    /// The targets of a sight that is no longer needed, kept for their room.
    std::vector<PressTarget> spare_;
};

}  // namespace zorbel
