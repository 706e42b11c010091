#pragma once

#include <initializer_list>
#include <string_view>

#include "levels/level_catalogue.h"
#include "state/names.h"

/// The words in which the level table is written.
namespace zorbel::table {

/// The pace of a level that names none, in speed units.
inline constexpr int kUsualSpeed = 30;
inline constexpr float kUsualStep = 4;

/// What fills the progress bar.
struct Target {
    std::string_view kind;
    int amount = 0;
};

constexpr Target reflections(int count) {
    return {progress::kReflection, count};
}
constexpr Target survive(int seconds) {
    return {progress::kSecond, seconds};
}
/// The displayed speed starts at 1, so this takes (`shown` - 1) squared bounces.
constexpr Target reachSpeed(int shown) {
    return {progress::kSpeedUp, shown};
}
constexpr Target diamonds(int count) {
    return {progress::kDiamond, count};
}
/// Break a gate that takes so many hits, and fetch the diamond behind it.
constexpr Target breakGate(int hits) {
    return {progress::kGateAndDiamond, hits + 1};
}
constexpr Target useMirrors(int count) {
    return {progress::kConsumedMirror, count};
}
constexpr Target usePoints(int count) {
    return {progress::kConsumedVertex, count};
}

/// The backdrop codes. The nebulae are named by their clouds' colours.
enum Backdrop {
    AsteroidBelt = 1,
    Stars = 2,
    WhiteWarp = 3,
    WhiteNebula = 4,
    RedNebula = 5,
    BlueNebula = 6,
    PurpleNebula = 7,
    RainbowNebula = 8,
    AsteroidStorm = 9,
    ColorWarp = 10,
    WhiteRedNebula = 41,
    WhiteBlueNebula = 42,
    WhitePurpleNebula = 43,
    RedBlueNebula = 51,
    RedPurpleNebula = 52,
    BluePurpleNebula = 61,
};

/// A tutorial, as the flag that shows it.
using Tutorial = bool LevelConfig::*;
inline constexpr Tutorial kDrawing = &LevelConfig::enableZorbelBasicTutorial;
inline constexpr Tutorial kRipples = &LevelConfig::enableBlueRippleTutorial;
inline constexpr Tutorial kMultipliers = &LevelConfig::enableMultipleReflectionsTutorialPanel;
inline constexpr Tutorial kBottomPanel = &LevelConfig::enableBottomPanelTutorialPanel;
inline constexpr Tutorial kUsingPoints = &LevelConfig::enableConsumeVerticesTutorial;
inline constexpr Tutorial kBetweenRipples = &LevelConfig::enableMirrorBetweenRipplesTutorial;
inline constexpr Tutorial kAids = &LevelConfig::enableSlowAndGarbageTutorial;

/// A level under design. It starts as plain framed space at the usual pace; each call names one difference.
class Level {
public:
    Level(int number, Target target, int mode = 1);

    /// The speed at the launch, and the change of each speed step.
    Level& pace(int speed, float step);
    Level& launchUp();
    Level& launchStraightDown();
    /// Mirrors bend the Zorbel's path instead of turning it back.
    Level& refraction();

    Level& timeLimit(int seconds);
    Level& mirrorLimit(int mirrors);
    Level& pointLimit(int points);

    /// One diamond at a time, so long after the last was taken, and `margin` of the play area from its edges.
    Level& timedDiamonds(int seconds, float margin = 0.1f);
    /// Sets the timer of timedDiamonds, but leaves the spawner off: no diamond appears.
    Level& idleDiamondTimer();
    /// Rows of diamonds that scroll along the top.
    Level& belts(int count);
    /// One belt that slopes down across the play area.
    Level& cascade();
    /// Every so many reflections leave a diamond where the mirror was hit.
    Level& droppedDiamonds(int everyReflections);
    /// Starts with a cluster of four, and is won when no diamond is left, whatever the target's amount.
    Level& collectAll();

    /// The chance that a bounce is FAST, and the speed units that it then adds.
    Level& fast(int percent, int boost);
    /// The seconds for which each bounce gives off ripples, and how fast they run.
    Level& ripples(float seconds, float speed);
    Level& upperCrystal();
    Level& lowerCrystal();
    Level& bothCrystals() { return upperCrystal().lowerCrystal(); }
    Level& comfortZone();
    Level& lowComfortZone();
    /// A negative `pull` draws the Zorbel in.
    Level& blackHole(float pull = 0);
    /// The frame still ends the run, but is not drawn.
    Level& hiddenFrame();

    Level& backdrop(Backdrop code);
    Level& teaches(std::initializer_list<Tutorial> tutorials);
    Level& cheapAids();
    Level& noSkip();
    Level& keepPlaying();
    Level& achievement(std::string_view name);

    // A text has up to four lines of up to 39 characters. In it {target}, {kind}, {mirrors}, {points}, {time}
    // and {interval} stand for the level's own values (not in the story), so they follow any tuning.

    /// The next intro text.
    Level& say(std::string_view text);
    /// The next intro text, highlighted as the mission statement. A second one replaces the first.
    Level& mission(std::string_view text);
    /// The tip that "Bright Ideas" buys, without its "TIP: ".
    Level& tip(std::string_view text);
    /// A tip for everybody, as the next intro text, in place of a bought one.
    Level& freeTip(std::string_view text);
    /// What the Zorbel says when the level is won.
    Level& story(std::string_view text);

    /// The finished level, with its launch rule settled and its values written into its texts.
    LevelEntry entry() const;

private:
    LevelConfig& config() { return entry_.config; }

    LevelEntry entry_;
    bool hasMission_ = false;
};

}  // namespace zorbel::table
