#include "engine/ui/press_guard.h"

#include <algorithm>
#include <ranges>

namespace zorbel {

void PressGuard::see(World& world, double time, bool veiled) {
    // Only the last frame shown a while ago, and those since, will be asked about.
    while (sights_.size() > 1 && sights_[1].time <= time - kSettleSeconds) {
        spare_ = std::move(sights_.front().targets);
        sights_.pop_front();
    }
    Sight& sight = sights_.emplace_back(Sight{time, veiled, std::move(spare_)});
    spare_ = {};
    pressTargets(world, sight.targets);
}

void PressGuard::seeNothing(double time) {
    // The game stands still meanwhile, so one such frame stands for all of them.
    if (!sights_.empty() && sights_.back().veiled && sights_.back().targets.empty()) return;
    sights_.push_back({time, true, {}});
}

bool PressGuard::same(const PressTarget* now, const PressTarget* seen) {
    return now ? seen && now->unchangedSince(*seen) : !seen;
}

bool PressGuard::allows(Vec2 pixel, const PressTarget* target, double time) const {
    return steady(time, [&](const Sight& sight) { return same(target, targetAt(sight.targets, pixel)); });
}

bool PressGuard::allowsList(Vec2 pixel, const PressTarget& view, double time) const {
    return steady(time, [&](const Sight& sight) {
        const PressTarget* seen = targetAt(sight.targets, pixel);
        if (!seen || seen->list != view.serial) return false;
        const auto then = std::ranges::find(sight.targets, view.serial, &PressTarget::serial);
        return then != sight.targets.end() && view.unchangedSince(*then);
    });
}

bool PressGuard::allowsBack(const PressTarget* target, double time) const {
    return steady(time, [&](const Sight& sight) { return same(target, backKeyTarget(sight.targets)); });
}

bool PressGuard::steady(double time, const Same& same) const {
    // The frame that was on screen a while ago: a press needs at least that much history.
    const auto since = std::ranges::find_if(sights_ | std::views::reverse, [&](const Sight& sight) {
        return sight.time <= time - kSettleSeconds;
    });
    if (since == sights_.rend()) return false;
    return std::all_of(since.base() - 1, sights_.end(),
                       [&](const Sight& sight) { return !sight.veiled && same(sight); });
}

}  // namespace zorbel
