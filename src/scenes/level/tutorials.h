#pragma once

namespace zorbel {

struct LevelScene;

/// The level's tutorial overlays and bubbles, all hidden. Needs the bands.
///
/// A drawing tutorial's first child is its mirror and its second child its hand, each with an animator.
void buildTutorials(LevelScene& scene);

}  // namespace zorbel
