#pragma once

/// The game's five scenes. Each builder makes, dresses and wires every object of one.
namespace zorbel {

struct Settings;
class World;

void buildStartUpScene(World& world, const Settings& settings);
void buildFirstIntroScene(World& world);
void buildSecondIntroScene(World& world);
void buildMainMenuScene(World& world);
void buildLevelScene(World& world);

}  // namespace zorbel
