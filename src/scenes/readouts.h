#pragma once

#include "scenes/widgets.h"

/// The numbers of a score band, and the gains that fly into them. The level and the second introduction
/// share them.
namespace zorbel {

class addingDiamondReward;
class DiamondConverter;

/// An icon and the number beside it.
struct Readout {
    Image& icon;
    Text& number;
};

// Each takes its own place along a band as wide as the screen, and shows 0.
Readout addReflectionsReadout(Node& band);
Readout addSpeedReadout(Node& band);
/// It shows the player's balance when it starts.
Readout addDiamondsReadout(Node& band);

/// A small round button at the band's right end, which takes presses in a whole touch's width.
Button& addPauseButton(Node& band);

/// The invisible "+N" for a diamond converter, with an animator that flies it from the reflections to the
/// balance. Add the converter to its node, and then call wireConverter.
Text& addGainLabel(Node& band);
void wireConverter(DiamondConverter& converter, Text& reflections, Text& balance);

/// The reward adder, inactive, whose amount rises into the balance.
addingDiamondReward& addRewardAdder(Node& band, Text& balance);

}  // namespace zorbel
