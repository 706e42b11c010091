#pragma once

#include "monkey/watched_game.h"

namespace zorbel {

/// Gestures on a watched game, each with the frames it takes. Points are logical pixels.
class Hand {
public:
    Hand(WatchedGame& game, Random& random) : game_(game), random_(random) {}

    InputQueue::Source source = InputQueue::Source::Finger;
    /// The chance that a gesture ends in a lost release, or with the back key or a long rest in its middle.
    float clumsiness = 0;

    /// Waits that many real seconds, or until the scene changes.
    void wait(float seconds);
    void tap(Vec2 pixel);
    /// Moves through the points, one a frame.
    void stroke(const std::vector<Vec2>& pixels);
    void swipe(Vec2 from, Vec2 to, int frames);
    void back();
    void turnWheel(Vec2 pixel, float notches);

    /// The buttons that show and that nothing hides, enabled or not.
    std::vector<UiItem> buttons();
    void press(const UiItem& button);
    /// Presses the first of these that can be pressed. False if none can.
    bool pressFirstOf(std::initializer_list<std::string_view> names);

    void tapZorbel();
    /// Plays a moment of keeping the flying Zorbel in play: when it is time, swipes a mirror that sends it
    /// towards a diamond or the middle, and else lets one frame pass.
    void defend();

private:
    InputQueue& input() { return *game_.play().host().platform().input; }
    /// Where the next mirror is to send the Zorbel, in world units.
    Vec2 chooseTarget();

    WatchedGame& game_;
    Random& random_;
};

}  // namespace zorbel
