#include "engine/ui/press_guard.h"

#include <algorithm>
#include <ranges>

namespace zorbel {
void PressGuard::see(World& world, double time, Veil veil) {
    next(time, veil).targets = pressTargets(world);
}

void PressGuard::seeNothing(double time) {
    // The game stands still meanwhile, so one such frame stands for all of them.
    if (sights_.empty() || sights_.back().veil != Veil::All || !sights_.back().targets.empty())
        next(time, Veil::All);
}

PressGuard::Sight& PressGuard::next(double time, Veil veil) {
    // Only the last frame shown a while ago, and those since, will be asked about.
    while (sights_.size() > 1 && sights_[1].time <= time - kSettleSeconds) sights_.pop_front();
    Sight& sight = sights_.emplace_back(Sight{time, veil, {}});
    return sight;
}

bool PressGuard::allows(Vec2 pixel, const PressTarget* target, double time) const {
    return steady(pixel, time, target ? Veil::None : Veil::Interface,
                  [&](const Sight&, const PressTarget* seen) {
                      return target ? seen && target->unchangedSince(*seen) : !seen;
                  });
}

bool PressGuard::allowsList(Vec2 pixel, const PressTarget& view, double time) const {
    return steady(pixel, time, Veil::None, [&](const Sight& sight, const PressTarget* seen) {
        if (!seen || seen->list != view.serial) return false;
        const auto then = std::ranges::find(sight.targets, view.serial, &PressTarget::serial);
        return then != sight.targets.end() && view.unchangedSince(*then);
    });
}

bool PressGuard::steady(Vec2 pixel, double time, Veil tolerated, const Same& same) const {
    // The frame that was on screen a while ago: a press needs at least that much history.
    const auto since = std::ranges::find_if(sights_ | std::views::reverse, [&](const Sight& sight) {
        return sight.time <= time - kSettleSeconds;
    });
    if (since == sights_.rend()) return false;
    return std::all_of(since.base() - 1, sights_.end(), [&](const Sight& sight) {
        return sight.veil <= tolerated && same(sight, targetAt(sight.targets, pixel));
    });
}

}  // namespace zorbel
