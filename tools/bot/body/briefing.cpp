/*
 * Translates the game's tuning and a level's settings into the units and terms in which the bot's
 * brain plans. The rules of a level start from the common ones, then gain its goal and the reach
 * of its belts. The fast mirror, the black hole and the ripple are filled in only if the level has
 * them, and otherwise keep their defaults.
 */
#include "body/briefing.h"

#include "levels/level_config.h"
#include "objects/diamond_layout.h"
#include "scenes/tuning.h"
#include "state/names.h"

namespace zorbel::bot {
namespace {

// A kind that matches none of those named here counts as Time.
Goal goalOf(std::string_view kind) {
    if (kind == progress::kReflection) return Goal::Reflections;
    if (kind == progress::kSpeedUp) return Goal::Speed;
    if (kind == progress::kDiamond) return Goal::Diamonds;
    if (kind == progress::kGateAndDiamond) return Goal::Gate;
    if (kind == progress::kConsumedMirror) return Goal::UseMirrors;
    return kind == progress::kConsumedVertex ? Goal::UsePoints : Goal::Time;
}

}  // namespace

float unitsPerSecond(float speed) {
    return 0.01f * speed / tuning::kZorbelMass;
}

// The plain numbers are fixed rules of the game; what can be tuned follows the tuning.
Rules commonRules() {
    return {.zorbelRadius = tuning::kZorbelRadius * tuning::kZorbelPlayScale,
            .forbiddenRadius = (tuning::kZorbelRadius + 1.7f) * tuning::kZorbelPlayScale,
            .frameMargin = 0.1f,
            .diamondRadius = tuning::kDiamondRadius,
            .beltSpeed = 3,
            .comfortRadius = tuning::kComfortZoneRadius,
            .holeRadius = tuning::kBlackHoleCoreRadius,
            .pullFalloff = tuning::kBlackHoleFalloff,
            .tangentLength = 2,
            .rippleReach = tuning::kRippleReach};
}

Rules rulesOf(const LevelConfig& level, const Rect& area) {
    Rules rules = commonRules();
    rules.goal = goalOf(level.progressEvent);
    rules.beltReach = kBeltReach * area.right();
    if (level.randomFastMirror)
        rules.fastBoost = unitsPerSecond(static_cast<float>(level.randomFastMirrorIncrease));
    if (level.levelHasBlackHoleGravity) {
        // The pull builds up in halves, and so may end above the level's figure.
        const float force = std::ceil(-2 * level.blackHoleGravity) / 2;
        // The sign has been turned, so a downward figure gives a positive pull: a gravity of -1.2
        // becomes ceil(2.4) / 2 = 1.5.
        rules.pull = force * tuning::kBlackHoleGain / tuning::kZorbelMass;
        rules.pullReach = 0.6f * area.size.x;
    }
    if (level.levelHasRipple) {
        rules.rippleSeconds = level.rippleDuration;
        rules.rippleSpeed = tuning::kRippleSpeed * level.blueVibesSimSpeed;
    }
    return rules;
}

}  // namespace zorbel::bot
