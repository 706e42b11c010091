/*
 * Turns a chain of calls on a Level into the LevelEntry that describes one level. The constructor
 * fills in the usual settings and then those of the target; the later calls change the same entry
 * and return the Level, so that they chain, and of two calls that set one field the later wins.
 * Rules that weigh several fields, and the placeholders in the texts, wait for entry(), which
 * works on a copy. That is why pace, launch, limits and texts can be given in any order.
 */
#include "levels/table/level_design.h"

#include <fmt/format.h>

#include "state/level_key.h"

namespace zorbel::table {
namespace {

/// From this speed on a launch to the side would reach the frame before the player could answer.
constexpr int kSpeedOfUprightLaunch = 40;

/// In the level list the second mode's four levels stand after the first mode's eighth.
int listPosition(int mode, int number) {
    constexpr int kLevelsBeforeSecondMode = 8;
    constexpr int kLevelsOfSecondMode = 4;
    // Second-mode levels 1 to 4 take positions 9 to 12, so first-mode level 8 stays at 8 and level
    // 9 moves to 13. A fifth level in the second mode would land on 13 as well, unless
    // kLevelsOfSecondMode grows with it.
    if (mode == 2) return kLevelsBeforeSecondMode + number;
    return number <= kLevelsBeforeSecondMode ? number : number + kLevelsOfSecondMode;
}

/// What every level starts from. The settings of objects that it lacks are never read.
LevelConfig usualConfig() {
    // Designated initialisers must keep the order in which LevelConfig declares its fields; a
    // field left out keeps its default.
    return {.speedAtLvlStart = kUsualSpeed,
            .speedUpBy = kUsualStep,
            .collisionMultFactor = 0.5f,
            .secondsBetweenSpawns = 4,
            .randomFastMirrorProb = 50,
            .randomFastMirrorIncrease = 30,
            .rippleDuration = 0.2f,
            .gateLife = 30,
            .keepPlayingThisLvlAvailable = false};
}

// Assigns the flags outright instead of adding to them, so it has to run before the chained calls:
// after timeLimit() it would switch the stopwatch off again for a target that is not counted in
// seconds.
void setTarget(LevelConfig& config, Target target) {
    config.progressEvent = target.kind;
    config.totalProgress = static_cast<float>(target.amount);
    config.lvlHasStopWatchObject = target.kind == progress::kSecond;
    config.levelHasToConsumeMirrors = target.kind == progress::kConsumedMirror;
    config.levelHasToConsumeVertex = target.kind == progress::kConsumedVertex;
    if (target.kind == progress::kGateAndDiamond) {
        config.levelHasGate = true;
        // The amount counts the diamond as one step after the hits: breakGate(30) arrives as 31,
        // which leaves a gate life of 30 and a total progress of 31.
        config.gateLife = target.amount - 1;
        config.levelHasDiamondSpawner = true;  // it lays the diamond behind the gate
    }
    config.gateInitialLife = config.gateLife;
}

/// A black hole lies below the Zorbel's start, and is its own backdrop.
void settleLaunchAndBackdrop(LevelConfig& config) {
    if (config.levelHasBlackHole) {
        config.ZorbelGoesOnlyUp = true;
        config.background = 0;
    }
    // Must follow the black hole's rule, since it reads the flag set there. A speed of 45 with no
    // launch named gives true; the same speed with launchUp() or a black hole gives false, as does
    // a speed of 30.
    config.ZorbelGoesOnlyUpOrDown = !config.ZorbelGoesOnlyUp && !config.ZorbelGoesOnlyStraightDown &&
                                    config.speedAtLvlStart >= kSpeedOfUprightLaunch;
}

std::string withValues(std::string_view text, const LevelConfig& config) {
    // The text is known only at run time, so fmt checks it here and not while compiling: an
    // unknown name in braces or a lone brace throws fmt::format_error. Literal braces have to be
    // doubled.
    return fmt::format(
        fmt::runtime(text), fmt::arg("target", config.totalProgress), fmt::arg("kind", config.progressEvent),
        fmt::arg("mirrors", config.levelMirrorPool), fmt::arg("points", config.levelVertexPool),
        fmt::arg("time", config.stopWatchStartTime), fmt::arg("interval", config.secondsBetweenSpawns));
}

std::string asTip(std::string_view text) {
    return "TIP: " + std::string{text};
}

}  // namespace

// usualConfig() comes first because setTarget() replaces some of its values, such as the gate life
// of 30.
Level::Level(int number, Target target, int mode) : entry_{levelKey(mode, number), usualConfig()} {
    config().thisBecomesTheLastLevelPlayed = listPosition(mode, number);
    setTarget(config(), target);
}

Level& Level::pace(int speed, float step) {
    config().speedAtLvlStart = speed;
    config().speedUpBy = step;
    return *this;
}

Level& Level::launchUp() {
    config().ZorbelGoesOnlyUp = true;
    return *this;
}

Level& Level::launchStraightDown() {
    config().ZorbelGoesOnlyStraightDown = true;
    return *this;
}

Level& Level::refraction() {
    config().reflectionOrRefraction = -1;
    return *this;
}

Level& Level::timeLimit(int seconds) {
    config().lvlHasStopWatchObject = true;
    config().stopWatchStartTime = seconds;
    return *this;
}

Level& Level::mirrorLimit(int mirrors) {
    config().levelHasMirrorCount = true;
    config().levelMirrorPool = mirrors;
    return *this;
}

Level& Level::pointLimit(int points) {
    config().levelHasVertexCount = true;
    config().levelVertexPool = points;
    return *this;
}

// The interval is also what {interval} shows in the texts; without this call it stays at the usual
// 4.
Level& Level::timedDiamonds(int seconds, float margin) {
    config().levelHasDiamondSpawner = true;
    config().spawnDiamondXSecAfterCollectingTheOldOne = true;
    config().secondsBetweenSpawns = seconds;
    config().xSecDiamondSpawnerOffsetFromEdge = margin;
    return *this;
}

Level& Level::idleDiamondTimer() {
    config().spawnDiamondXSecAfterCollectingTheOldOne = true;
    return *this;
}

Level& Level::belts(int count) {
    config().levelHasDiamondSpawner = true;
    config().levelHasDiamondBelt = true;
    config().nrOfBelts = count;
    return *this;
}

// Sets the slope and leaves the rest to belts(), which turns on the spawner and the belt. A later
// belts(3) would change the count but keep the slope.
Level& Level::cascade() {
    config().cascadeBeltDiamonds = true;
    return belts(1);
}

Level& Level::droppedDiamonds(int everyReflections) {
    config().levelHasDiamondSpawner = true;
    config().levelSpawnsDiamondAtPreviousMirrorColl = true;
    config().divedByThisForDiamondMirrors = everyReflections;
    return *this;
}

Level& Level::collectAll() {
    config().levelHasDiamondSpawner = true;
    config().levelNeedsToCollectAllSpawnedDiamonds = true;
    return *this;
}

Level& Level::fast(int percent, int boost) {
    config().randomFastMirror = true;
    config().randomFastMirrorProb = percent;
    config().randomFastMirrorIncrease = boost;
    return *this;
}

Level& Level::ripples(float seconds, float speed) {
    config().levelHasRipple = true;
    config().rippleDuration = seconds;
    config().blueVibesSimSpeed = speed;
    return *this;
}

// Leaves hexagonDown alone, so the two crystal calls add up, which bothCrystals() relies on.
Level& Level::upperCrystal() {
    config().lvlHasHexagon = true;
    config().hexagonUp = true;
    return *this;
}

Level& Level::lowerCrystal() {
    config().lvlHasHexagon = true;
    config().hexagonDown = true;
    return *this;
}

Level& Level::comfortZone() {
    config().levelHasComfortZone = true;
    return *this;
}

Level& Level::lowComfortZone() {
    config().comfortIsOnTheBottom = true;
    return comfortZone();
}

// With the default pull of 0 the hole is there but its gravity is off. Whatever the pull, entry()
// then forces the launch upwards and sets the background to 0, so a backdrop() on the same level
// has no effect.
Level& Level::blackHole(float pull) {
    config().levelHasBlackHole = true;
    config().levelHasBlackHoleGravity = pull != 0;
    config().blackHoleGravity = pull;
    return *this;
}

Level& Level::hiddenFrame() {
    config().bordersVisible = false;
    return *this;
}

Level& Level::backdrop(Backdrop code) {
    config().background = code;
    return *this;
}

// Each tutorial is a pointer to a bool member of LevelConfig, so the flag is set through it
// without a switch. Repeated calls add up, as nothing here clears a flag.
Level& Level::teaches(std::initializer_list<Tutorial> tutorials) {
    for (const Tutorial shown : tutorials) config().*shown = true;
    return *this;
}

Level& Level::cheapAids() {
    entry_.cheapAids = true;
    return *this;
}

Level& Level::noSkip() {
    config().levelCanBeSkipped = false;
    return *this;
}

Level& Level::keepPlaying() {
    config().keepPlayingThisLvlAvailable = true;
    return *this;
}

Level& Level::achievement(std::string_view name) {
    entry_.achievement = name;
    return *this;
}

Level& Level::say(std::string_view text) {
    config().introText.push_back({std::string{text}});
    return *this;
}

Level& Level::mission(std::string_view text) {
    // The index stays valid because intro texts are only ever appended. A replacement therefore
    // keeps the first mission's place, even if other texts have been added since.
    if (hasMission_) {
        config().introText[config().indexOfMissionStatement].text = text;
        return *this;
    }
    hasMission_ = true;
    // Taken before say() appends, so the old size is the new text's index: after one say() it is
    // 1.
    config().indexOfMissionStatement = static_cast<int>(config().introText.size());
    return say(text);
}

Level& Level::tip(std::string_view text) {
    entry_.shopTip = asTip(text);
    return *this;
}

// Clears the tip that stands at the time of the call, so a tip() further along the chain would
// bring a bought one back.
Level& Level::freeTip(std::string_view text) {
    entry_.shopTip.clear();
    return say(asTip(text));
}

Level& Level::story(std::string_view text) {
    config().endOfLevelZorbelStory = text;
    return *this;
}

// Works on a copy, so the Level keeps its raw placeholders and can be changed and finished again
// with new values.
LevelEntry Level::entry() const {
    LevelEntry finished = entry_;
    settleLaunchAndBackdrop(finished.config);
    for (auto& intro : finished.config.introText) intro.text = withValues(intro.text, finished.config);
    finished.shopTip = withValues(finished.shopTip, finished.config);
    return finished;
}

}  // namespace zorbel::table
