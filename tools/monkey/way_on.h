#pragma once

namespace zorbel {

class Hand;
class WatchedGame;

/// Plays sensibly, from whatever state the game is in, until the Zorbel flies in a newly loaded level or the
/// menu asks for another skin. Throws a Fault if that takes longer than any way through the game should.
void findWayOn(WatchedGame& game, Hand& hand);

}  // namespace zorbel
