/*
 * Boots the game: a builder is registered for each scene, then the start-up scene is loaded, so
 * registration must come first.
 */
#include "app/game.h"

#include "scenes/scenes.h"
#include "state/names.h"

namespace zorbel {

Game::Game(const Platform& platform, const Settings& settings, std::uint64_t seed) : Engine(platform, seed) {
    // The builder keeps its own copy of the settings, as the caller's may be gone later.
    world().registerScene(scenes::kStartUp, [settings](World& world) { buildStartUpScene(world, settings); });
    world().registerScene(scenes::kFirstIntro, buildFirstIntroScene);
    world().registerScene(scenes::kSecondIntro, buildSecondIntroScene);
    world().registerScene(scenes::kMainMenu, buildMainMenuScene);
    world().registerScene(scenes::kLevel, buildLevelScene);

    world().loadScene(scenes::kStartUp);
    world().endFrame();
}

}  // namespace zorbel
