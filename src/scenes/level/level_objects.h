#pragma once

namespace zorbel {

struct LevelScene;

/// The symbol in the middle of the bottom band, with its dial and its three texts. Needs the bands.
void buildBottomSymbol(LevelScene& scene);
/// The gate with its backstop, and the two hexagons.
void buildCrystals(LevelScene& scene);
/// The planet, and the black hole that it leaves.
void buildBlackHole(LevelScene& scene);
void buildRipples(LevelScene& scene);
void buildComfortZone(LevelScene& scene);
void buildDiamonds(LevelScene& scene);

/// All of the above, the stopwatch and the object manager.
void buildObjects(LevelScene& scene);
void wireObjects(LevelScene& scene);

}  // namespace zorbel
