#include "brain/taste.h"

namespace zorbel::bot {

Taste tasteFor(const Sight& sight) {
    // Every bounce makes the Zorbel faster, so where only time helps, long flights are best.
    constexpr Taste kLinger{.perSecond = 1};

    switch (sight.rules.goal) {
        case Goal::Reflections: return {.perSecond = -0.5f, .perCrystalHit = 2, .perComfortBounce = 2};
        case Goal::Speed: return {.perSecond = -0.5f, .perCrystalHit = 0.5f};
        case Goal::Gate: return {.perSecond = -0.5f, .perDiamond = 6, .perGateHit = 3, .diamondWins = true};
        case Goal::Diamonds:
            return sight.diamonds.empty() ? Taste{.perSecond = 0.3f}
                                          : Taste{.perSecond = -1.5f, .perDiamond = 4};
        case Goal::Time:
        case Goal::UseMirrors:
        case Goal::UsePoints: break;
    }
    return kLinger;
}

}  // namespace zorbel::bot
