#pragma once

#include <vector>

#include "levels/table/level_design.h"

/// The level table, one file a chapter.
///
/// Rules of thumb for a new level:
/// - Speed 18 is one unit a second, in a play area of about 5.3 by 7.6. The k-th speed step falls on bounce
///   k squared, so a level ends at about speed + step * sqrt(bounces). Up to 70 is relaxed; 100 is hard.
/// - A player is comfortable with a bounce every 1.5 s, and spends 3 to 5 mirror points on each.
/// - Slow ripples are the hard ones, above all beside a crystal or a gate, which throws the Zorbel into them.
/// - `zorbel-bot --level N --handicap 2` plays about as well as a practised person.
/// - Crystals and the black hole can cover a diamond, so neither goes with diamonds that must be fetched.
/// - There is no playing on after a gate, whose opening lets the Zorbel out, or after surviving the clock.
namespace zorbel::table {

/// Levels 1 to 25 bring in one mechanism after another.
std::vector<Level> firstLight();
/// Levels 26 to 53 pair them up.
std::vector<Level> deepSpace();
/// Levels 54 to 80 pile them up, and end at a black hole that pulls.
std::vector<Level> eventHorizon();
/// Levels 81 to 119 and the second mode's first: playable, but still waiting for their texts.
std::vector<Level> unreleased();

}  // namespace zorbel::table
