#pragma once

#include "levels/level_state.h"
#include "scenes/tuning.h"
#include "support/game_test.h"

namespace zorbel {

/// The game's speed at which the Zorbel flies one world unit a second.
inline constexpr float kUnitSpeed = 100 * tuning::kZorbelMass;

/// The key of the first level whose configuration passes a test; there must be one.
std::string firstLevelWhere(const std::function<bool(const LevelConfig&)>& test);
/// A level of reflections that speed the Zorbel up, past the beginner's prices, with no hazard, and too long
/// to be won by accident.
bool isPlainFlight(const LevelConfig& config);

/// A test that plays a level by touch. Points and lengths are world units.
class LevelTest : public GameTest {
protected:
    Node& zorbel() { return *play->world().find(tags::kZorbel); }
    Vec2 zorbelPosition() { return zorbel().transform().position(); }
    Vec2 zorbelVelocity();
    /// Puts the Zorbel somewhere by hand, with a velocity.
    void put(Vec2 position, Vec2 velocity = {});
    /// The vertices of the mirror on the screen.
    std::vector<Vec2> mirror();
    /// The text of the topmost item of that name; "" if none shows.
    std::string textOf(std::string_view name);
    /// A text that reads exactly so is on the screen.
    bool shows(std::string_view text);

    /// Taps the Zorbel as a player does who sees it: once it can take the tap, and at most a few seconds
    /// later.
    void tapZorbel();
    /// Taps through the intro texts, and plays until the Zorbel flies.
    void launch();
    /// Starts the game in a level, and launches.
    void launchLevel(std::string_view key, const std::function<void(singleton&)>& prepare = {});

    /// Draws a mirror with a swipe that takes that many frames, and lifts the finger.
    void drawMirror(Vec2 from, Vec2 to, int frames = 3);
    /// Swipes a mirror across the Zorbel's path, turned to send it towards a point. It needs about a unit of
    /// free path ahead.
    void aimMirror(Vec2 target);
    /// The same, and plays until it has bounced. False if it did not.
    bool bounceTowards(Vec2 target);
    /// Bounces the Zorbel to and fro across the middle of the play area, that many times or until a panel
    /// opens. False if a bounce failed.
    bool bounce(int times = 1);
    /// Plays on without drawing until a panel opens. False if none does.
    bool playUntilPanel();
};

}  // namespace zorbel
