#pragma once

#include "brain/rules.h"
#include "platform/geometry.h"

namespace zorbel {
struct LevelConfig;
}

/// Puts the game's fixed rules into the brain's terms.
namespace zorbel::bot {

/// What holds wherever the Zorbel flies.
Rules commonRules();
Rules rulesOf(const LevelConfig& level, const Rect& area);

/// One of the game's speeds, in world units a second.
float unitsPerSecond(float speed);

}  // namespace zorbel::bot
