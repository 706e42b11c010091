#pragma once

namespace zorbel {

struct LevelScene;

/// The level's canvas: the dim, the bands with the score, the progress bar and their masks, and the board
/// that carries the mission text and the panels.
void buildHud(LevelScene& scene);
void wireHud(LevelScene& scene);

}  // namespace zorbel
