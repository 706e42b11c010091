#pragma once

#include "engine/engine.h"
#include "state/settings.h"

namespace zorbel {

/// The whole game on a platform. Making it boots the game; destroying it saves.
class Game final : public Engine {
public:
    Game(const Platform& platform, const Settings& settings, std::uint64_t seed);
};

}  // namespace zorbel
