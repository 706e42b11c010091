#pragma once

namespace zorbel {

struct LevelScene;

/// The pause, retry and complete panels, with the offers of a skip and of a video. After buildHud.
void buildPanels(LevelScene& scene);
void wirePanels(LevelScene& scene);

}  // namespace zorbel
