#pragma once

namespace zorbel {

/// One diamond for each started ten reflections.
int reflectionBlocks(int reflections);

/// What a level's reflections pay: a tenth more for each full ten that the displayed speed rose or fell by,
/// times the shop's multiplier, rounded up. It is worked out in single precision, whose errors round up too.
int diamondGain(int reflections, int speedChange, int multiplier);

/// What keeping on playing pays on top of a gain: a fifth of it, rounded up.
int keepPlayingBonus(int gain);

}  // namespace zorbel
