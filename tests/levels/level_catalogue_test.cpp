/*
 * Checks the level catalogue as data, without playing a level. Small helpers turn a level's
 * settings into a number, a yes or no, or a line of text; levelsWhere and tally run such
 * conditions and columns over the whole catalogue. The tests then compare the results with tables
 * of expected values, so a deliberate change to a level usually needs a change to several tables
 * here. Conditions and columns are std::function objects, which also accept a pointer to a data
 * member and read that member from the level.
 */
#include "levels/level_catalogue.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "state/level_key.h"
#include "state/names.h"
#include "state/tables.h"

namespace zorbel {
namespace {

using C = LevelConfig;
using Levels = std::set<int>;
using Column = std::function<float(const C&)>;
using Condition = std::function<bool(const C&)>;

/// A level's number. The second mode's one level counts as 201.
int numberOf(const C& level) {
    // Positions 1 to 8 stay as they are, 9 becomes 201, and from 13 on four are taken off, so 13
    // is level 9. Positions 10 to 12 would come out as 6 to 8 and clash with real levels, so the
    // mapping relies on no entry having them.
    const int position = level.thisBecomesTheLastLevelPlayed;
    return position == 9 ? 201 : position < 9 ? position : position - 4;
}

// The way back from numberOf, by way of the level's key. The number must have an entry, because
// the result of the search is dereferenced; 120, for one, has none.
const LevelEntry& entryOf(int number) {
    return *findLevelEntry(number == 201 ? levelKey(2, 1) : levelKey(1, number));
}

// The set is sorted and holds a number once. Its size is therefore a count of levels only as long
// as numberOf gives different levels different numbers, and its first element is the earliest
// level.
Levels levelsWhere(const Condition& condition) {
    Levels found;
    for (const LevelEntry& entry : levelCatalogue()) {
        if (condition(entry.config)) found.insert(numberOf(entry.config));
    }
    return found;
}

// The condition keeps a view of the name, not a copy, so the text behind kind must live as long as
// the condition does.
Condition targets(std::string_view kind) {
    return [kind](const C& level) { return level.progressEvent == kind; };
}

bool any(const C&) {
    return true;
}

/// How often each value of a column occurs on the levels that meet a condition.
std::map<float, int> tally(const Column& column, const Condition& condition = any) {
    // The map is sorted by value, so its first and last keys are the least and the greatest. Keys
    // are compared as exact floats, and members of other number types are converted to float
    // first. If no level meets the condition, the map is empty.
    std::map<float, int> counts;
    for (const LevelEntry& entry : levelCatalogue()) {
        if (condition(entry.config)) ++counts[column(entry.config)];
    }
    return counts;
}

// The timer flag alone is not enough, since some levels carry it without a spawner: the table of
// shares below expects 21 levels with the flag but only 14 with both.
bool hasTimedDiamonds(const C& level) {
    return level.levelHasDiamondSpawner && level.spawnDiamondXSecAfterCollectingTheOldOne;
}

// On a level whose target is seconds, the stopwatch measures the target and is no limit. Of the 57
// levels with a stopwatch, the 27 with a time target drop out, which leaves 30.
bool hasTimeLimit(const C& level) {
    return level.lvlHasStopWatchObject && level.progressEvent != progress::kSecond;
}

/// The reflections that a level takes at the least; on the clock, at one in two seconds.
float fewestReflections(const C& level) {
    const float target = level.totalProgress;
    if (level.progressEvent == progress::kReflection) return target;
    // A target of 8 takes 49 reflections, and one of 12 takes 121.
    if (level.progressEvent == progress::kSpeedUp) return (target - 1) * (target - 1);
    if (level.progressEvent == progress::kSecond) return target / 2;
    // A gate with a life of 30 counts 120 reflections. The remaining targets, such as diamonds or
    // used mirrors, count just one, which keeps the estimate low.
    return level.levelHasGate ? 4.0f * static_cast<float>(level.gateLife) : 1;
}

/// The diamonds that a level cannot be won without.
int fewestDiamonds(const C& level) {
    constexpr int kCluster = 4;
    constexpr int kBelt = 10;
    // This has to come before the diamond target. Level 77 has a target of 500 diamonds but counts
    // only the 4 of the cluster, and level 12, with its two belts, counts 4 + 20 = 24 and not 200.
    if (level.levelNeedsToCollectAllSpawnedDiamonds)
        return kCluster + (level.levelHasDiamondBelt ? kBelt * level.nrOfBelts : 0);
    if (level.progressEvent == progress::kDiamond) return static_cast<int>(level.totalProgress);
    return level.levelHasGate ? 1 : 0;
}

/// A limit leaves an ordinary player too little: a mirror takes four points and 1.2 s.
bool limitIsTooTight(const C& level) {
    // In a comfort zone or with crystals, one mirror is taken to bring one and a half reflections.
    // Level 22 asks for 140 reflections with 100 mirrors: 140 / 1.5 is cut to 93, which fits,
    // whereas 140 would not.
    const float worth = level.levelHasComfortZone || level.lvlHasHexagon ? 1.5f : 1;
    const int mirrors =
        level.levelHasGate ? 2 * level.gateLife : static_cast<int>(fewestReflections(level) / worth);
    // A limit that is just met is enough, and a limit counts only if the level has it. Level 7
    // lasts 120 seconds, which makes 60 mirrors and 240 points out of its 400. Level 119 needs 60
    // mirrors, so 72 s of its 90.
    return (level.levelHasMirrorCount && level.levelMirrorPool < mirrors) ||
           (level.levelHasVertexCount && level.levelVertexPool < 4 * mirrors) ||
           (hasTimeLimit(level) && level.stopWatchStartTime < 1.2 * mirrors);
}

/// The rules of a level in one line; two levels with the same line play the same.
std::string rulesOf(const C& l) {
    // The plus in the format prints the sign of the step even when it is positive, so start speed
    // and step need no blank between them: 30+3 or 60-0.6.
    std::string line =
        fmt::format("{}{:+} {} {}", l.speedAtLvlStart, l.speedUpBy, l.totalProgress, l.progressEvent);
    // Words come out in the order of these calls, and the landmark texts depend on that order. The
    // word is put together even when it is not used, so its values must be printable on levels
    // without the feature.
    const auto add = [&line](bool present, const std::string& word) { line += present ? " " + word : ""; };
    add(!l.bordersVisible, "frameless");
    add(hasTimeLimit(l), fmt::format("{}s", l.stopWatchStartTime));
    add(l.levelHasMirrorCount, fmt::format("mirrors:{}", l.levelMirrorPool));
    add(l.levelHasVertexCount, fmt::format("points:{}", l.levelVertexPool));
    add(hasTimedDiamonds(l), fmt::format("timed:{}", l.secondsBetweenSpawns));
    add(l.levelHasDiamondBelt, fmt::format("belts:{}", l.nrOfBelts));
    add(l.cascadeBeltDiamonds, "cascade");
    add(l.levelSpawnsDiamondAtPreviousMirrorColl, "drops");
    add(l.levelNeedsToCollectAllSpawnedDiamonds, "all");
    add(l.hexagonUp, "upper");
    add(l.hexagonDown, "lower");
    add(l.levelHasBlackHole, fmt::format("hole:{}", l.blackHoleGravity));
    add(l.levelHasRipple, fmt::format("ripples:{}/{}", l.rippleDuration, l.blueVibesSimSpeed));
    add(l.randomFastMirror, fmt::format("fast:{}/{}", l.randomFastMirrorProb, l.randomFastMirrorIncrease));
    // The position of the zone matters only when there is a zone, so a stray flag on another level
    // does not make its line look different.
    add(l.levelHasComfortZone, l.comfortIsOnTheBottom ? "low-comfort" : "comfort");
    return line;
}

/// The same for everything around the rules. "texts:1/2" has the mission first of two.
std::string settingOf(const LevelEntry& entry) {
    const C& l = entry.config;
    // The index counts from 0 and the text from 1, so an index of 2 among three texts reads 3/3.
    std::string line =
        fmt::format("sky:{} texts:{}/{}", l.background, l.indexOfMissionStatement + 1, l.introText.size());
    // The first pair is spelled out because the type of the list is deduced from it; the plain
    // braces after it are converted to that type. The words bring their own leading blank.
    for (const auto& [present, word] : {std::pair{l.levelCanBeSkipped, " skip"},
                                        {l.keepPlayingThisLvlAvailable, " keep"},
                                        {!entry.achievement.empty(), " award"},
                                        {l.enableZorbelBasicTutorial, " drawing"},
                                        {l.enableBlueRippleTutorial, " ripples"},
                                        {l.enableMultipleReflectionsTutorialPanel, " multipliers"},
                                        {l.enableBottomPanelTutorialPanel, " panel"},
                                        {l.enableConsumeVerticesTutorial, " points"},
                                        {l.enableMirrorBetweenRipplesTutorial, " between"},
                                        {l.enableSlowAndGarbageTutorial, " aids"}}) {
        if (present) line += word;
    }
    return line;
}

TEST(LevelCatalogue, MatchesTheLevelListOfTheLastRelease) {
    std::vector<std::string> missing;
    // A row with an entry must agree with it on the level number, and the rows without one are
    // collected in table order, so the comparison below also depends on that order.
    for (const LevelRow& row : buildLevelTable(6)) {
        if (const LevelEntry* entry = findLevelEntry(row.levelName))
            EXPECT_EQ(entry->config.thisBecomesTheLastLevelPlayed, row.levelNumber) << row.levelName;
        else
            missing.push_back(row.levelName);
    }
    EXPECT_EQ(missing, (std::vector{levelKey(2, 2), levelKey(2, 3), levelKey(2, 4), levelKey(1, 120)}));
    // The loop starts from the table and would not notice an entry that the table does not list;
    // the size does.
    EXPECT_EQ(levelCatalogue().size(), 120u);
}

TEST(LevelCatalogue, LandmarkLevelsKeepTheirDesign) {
    // Level 12 shows how to read a line: start at speed 60, lose 0.6 a step, reach 200 diamonds
    // within 20 s, with two belts and all diamonds to collect. Its setting is backdrop 4, one text
    // that is also the mission, and the tutorials for drawing and the panel. Level 5 has no word
    // for its stopwatch, because the 180 seconds are its target.
    const std::tuple<int, const char*, const char*> landmarks[] = {
        {1, "30+3 30 reflection", "sky:0 texts:1/2 keep drawing"},
        {2, "30+2 8 speed_up", "sky:0 texts:3/3 keep drawing"},
        {5, "30+2 180 second", "sky:1 texts:1/2 drawing panel aids"},
        {6, "30+6 90 second mirrors:90", "sky:41 texts:1/3 drawing panel"},
        {7, "30+4 120 second points:400", "sky:42 texts:1/2 award drawing panel"},
        {8, "40+6 15 diamond timed:4", "sky:43 texts:1/1 drawing"},
        {11, "60-0.6 5 diamond belts:1 all", "sky:3 texts:1/1 drawing"},
        {12, "60-0.6 200 diamond 20s belts:2 all", "sky:4 texts:1/1 drawing panel"},
        {13, "50+6 150 reflection fast:50/30", "sky:1 texts:1/1 keep"},
        {15, "30+4 60 reflection ripples:0.2/0.7", "sky:0 texts:1/1 keep award ripples"},
        {18, "40+2 80 reflection upper lower", "sky:51 texts:2/2 keep multipliers"},
        {20, "55-0.6 31 gateAnddiamond", "sky:1 texts:1/1 multipliers"},
        {22, "40+5 140 reflection mirrors:100 comfort", "sky:2 texts:1/2 keep multipliers"},
        {24, "40+5 90 second hole:0", "sky:0 texts:3/3 panel"},
        {29, "30+4 60 second upper ripples:0.2/0.5", "sky:0 texts:1/1"},
        {33, "30+4 21 gateAnddiamond hole:0", "sky:0 texts:1/1 skip"},
        {43, "40+5 20 diamond 120s timed:4 fast:60/40", "sky:2 texts:1/1 skip"},
        {45, "35+8 80 reflection hole:0 low-comfort", "sky:0 texts:1/1 skip keep"},
        {77, "45+8 500 diamond drops all", "sky:3 texts:1/1 skip award"},
        {80, "30+4 60 second hole:-0.8", "sky:0 texts:1/2 award"},
        {81, "30+4 1800 consumedVertex 120s", "sky:52 texts:2/4 skip points"},
        {82, "30+4 850 consumedVertex 120s ripples:0.2/0.7", "sky:0 texts:2/2 skip"},
        {85, "60+10 5 diamond 15s belts:1 cascade all", "sky:3 texts:2/2 skip"},
        {101, "30+4 200 consumedMirror 120s", "sky:9 texts:2/2 skip panel"},
        {119, "40+3 60 reflection frameless 90s hole:-1.3 ripples:0.1/1.2", "sky:0 texts:2/2 award"},
        {201, "20+2 10 diamond", "sky:0 texts:2/2 skip"},
    };
    for (const auto& [number, rules, setting] : landmarks) {
        EXPECT_EQ(rulesOf(entryOf(number).config), rules) << "level " << number;
        EXPECT_EQ(settingOf(entryOf(number)), setting) << "level " << number;
    }
}

TEST(LevelCatalogue, UsesEachMechanismAsOftenAsPlanned) {
    // The seven kinds of target add up to 120, the size of the catalogue, so a level that changes
    // its target moves two of these counts. Rows that test a plain value also count levels on
    // which it has no effect: the usual interval is expected on 111 levels, though only 42 have a
    // spawner.
    const std::tuple<const char*, Condition, std::size_t> shares[] = {
        {"reflection targets", targets(progress::kReflection), 33},
        {"time targets", targets(progress::kSecond), 27},
        {"diamond targets", targets(progress::kDiamond), 23},
        {"gate targets", targets(progress::kGateAndDiamond), 14},
        {"speed targets", targets(progress::kSpeedUp), 11},
        {"mirror targets", targets(progress::kConsumedMirror), 6},
        {"point targets", targets(progress::kConsumedVertex), 6},
        {"usual step", [](const C& l) { return l.speedUpBy == 4; }, 43},
        {"slowing down", [](const C& l) { return l.speedUpBy < 0; }, 5},
        {"skipping", &C::levelCanBeSkipped, 83},
        {"keep playing", &C::keepPlayingThisLvlAvailable, 28},
        {"frame", &C::bordersVisible, 101},
        {"upright launch", &C::ZorbelGoesOnlyUpOrDown, 44},
        {"stopwatch", &C::lvlHasStopWatchObject, 57},
        {"mirror limit", &C::levelHasMirrorCount, 15},
        {"point limit", &C::levelHasVertexCount, 10},
        {"spawner", &C::levelHasDiamondSpawner, 42},
        {"spawn timer", &C::spawnDiamondXSecAfterCollectingTheOldOne, 21},
        {"timed diamonds", hasTimedDiamonds, 14},
        {"usual interval", [](const C& l) { return l.secondsBetweenSpawns == 4; }, 111},
        {"belts", &C::levelHasDiamondBelt, 7},
        {"cascade", &C::cascadeBeltDiamonds, 2},
        {"dropped diamonds", &C::levelSpawnsDiamondAtPreviousMirrorColl, 6},
        {"collect all", &C::levelNeedsToCollectAllSpawnedDiamonds, 13},
        {"FAST", &C::randomFastMirror, 35},
        {"ripples", &C::levelHasRipple, 27},
        {"crystals", &C::lvlHasHexagon, 26},
        {"upper crystal", &C::hexagonUp, 19},
        {"lower crystal", &C::hexagonDown, 13},
        {"comfort zone", &C::levelHasComfortZone, 18},
        {"low comfort zone", &C::comfortIsOnTheBottom, 6},
        {"black hole", &C::levelHasBlackHole, 22},
        {"pull", &C::levelHasBlackHoleGravity, 10},
        {"no backdrop", [](const C& l) { return l.background == 0; }, 52},
        {"achievement", [](const C& l) { return !entryOf(numberOf(l)).achievement.empty(); }, 31},
        {"drawing tutorial", &C::enableZorbelBasicTutorial, 17},
        {"bottom panel tutorial", &C::enableBottomPanelTutorialPanel, 12},
        {"between ripples tutorial", &C::enableMirrorBetweenRipplesTutorial, 2},
        {"aids tutorial", &C::enableSlowAndGarbageTutorial, 2},
    };
    for (const auto& [name, condition, count] : shares)
        EXPECT_EQ(levelsWhere(condition).size(), count) << name;

    using Tally = std::map<float, int>;
    // Without a condition tally covers the whole catalogue, so the counts in a table add up to
    // 120.
    EXPECT_EQ(tally(&C::speedAtLvlStart),
              (Tally{{20, 1}, {30, 59}, {35, 5}, {40, 39}, {45, 6}, {50, 3}, {55, 2}, {60, 5}}));
    EXPECT_EQ(tally(&C::indexOfMissionStatement), (Tally{{0, 74}, {1, 43}, {2, 3}}));
    // Levels without a gate hold a gate life too, which is why 30 turns up 114 times although
    // there are only 14 gate targets.
    EXPECT_EQ(tally(&C::gateLife), (Tally{{20, 6}, {30, 114}}));
}

TEST(LevelCatalogue, SpansThePlannedValues) {
    // The condition keeps out levels that hold a value without using it, such as a mirror pool on
    // a level with no mirror limit. Where least and most are equal, as in the last two rows, the
    // value is the same on the whole catalogue.
    const std::tuple<const char*, Column, Condition, float, float> ranges[] = {
        {"reflections", &C::totalProgress, targets(progress::kReflection), 30, 290},
        {"seconds", &C::totalProgress, targets(progress::kSecond), 30, 180},
        {"speed to reach", &C::totalProgress, targets(progress::kSpeedUp), 8, 12},
        {"diamonds", &C::totalProgress, targets(progress::kDiamond), 3, 500},
        {"mirrors to use", &C::totalProgress, targets(progress::kConsumedMirror), 150, 300},
        {"points to use", &C::totalProgress, targets(progress::kConsumedVertex), 850, 2500},
        {"mirror pool", &C::levelMirrorPool, &C::levelHasMirrorCount, 25, 100},
        {"point pool", &C::levelVertexPool, &C::levelHasVertexCount, 75, 450},
        {"FAST chance", &C::randomFastMirrorProb, &C::randomFastMirror, 15, 90},
        {"FAST boost", &C::randomFastMirrorIncrease, &C::randomFastMirror, 15, 60},
        {"ripple window", &C::rippleDuration, &C::levelHasRipple, 0.035f, 0.3f},
        {"ripple speed", &C::blueVibesSimSpeed, &C::levelHasRipple, 0.5f, 1.5f},
        {"step spacing", &C::collisionMultFactor, any, 0.5f, 0.5f},
        {"comfort multiplier", &C::comfortMultiplier, any, 2, 2},
    };
    for (const auto& [name, column, condition, least, most] : ranges) {
        const auto values = tally(column, condition);
        // Both ends must occur exactly, so a range that has become narrower fails just like one
        // that has grown. The condition must hold for at least one level, or there is no first key
        // to read.
        EXPECT_EQ(std::pair(values.begin()->first, values.rbegin()->first), std::pair(least, most)) << name;
    }

    // Here the whole set of values counts, not just its ends: a new value fails, and so does a
    // listed one that no level uses any more.
    const std::tuple<const char*, Column, Condition, std::set<float>> choices[] = {
        {"step", &C::speedUpBy, any, {-0.6f, -0.5f, 2, 3, 4, 5, 6, 8, 10, 13, 15, 18, 20}},
        {"time limit", &C::stopWatchStartTime, hasTimeLimit, {12, 15, 20, 60, 90, 120, 180, 200}},
        {"interval", &C::secondsBetweenSpawns, &C::levelHasDiamondSpawner, {3, 4, 5, 6, 8, 10, 15, 30}},
        {"pull", &C::blackHoleGravity, &C::levelHasBlackHoleGravity, {-0.3f, -0.8f, -1.3f, -1.6f, -2}},
        {"backdrop", &C::background, any, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 42, 43, 51, 52, 61}},
    };
    for (const auto& [name, column, condition, expected] : choices) {
        std::set<float> values;
        for (const auto& [value, count] : tally(column, condition)) values.insert(value);
        EXPECT_EQ(values, expected) << name;
    }
}

TEST(LevelCatalogue, KeepsItsRulesOnAllButTheNamedLevels) {
    const auto onlyDiamonds = targets(progress::kDiamond);
    // A row names the levels on which its condition holds, and an empty set says that it must hold
    // on none. In the row about the black hole, comparing two flags for inequality finds the
    // levels where just one is set, so a level launches only upwards exactly when it has a black
    // hole, apart from the three named.
    const std::tuple<const char*, Condition, Levels> rarities[] = {
        {"straight down", &C::ZorbelGoesOnlyStraightDown, {1, 201}},
        {"straight up", &C::ZorbelGoesOnlyStraightUp, {}},
        {"upwards unlike its black hole",
         [](const C& l) { return l.ZorbelGoesOnlyUp != l.levelHasBlackHole; },
         {99, 103, 115}},
        {"wide margin", [](const C& l) { return l.xSecDiamondSpawnerOffsetFromEdge == 0.2f; }, {43, 71}},
        {"two belts", [](const C& l) { return l.nrOfBelts != 1; }, {12}},
        {"rarer drops", [](const C& l) { return l.divedByThisForDiamondMirrors == 3; }, {77, 98}},
        {"weakest pull", [](const C& l) { return l.blackHoleGravity == -0.3f; }, {98}},
        {"strongest pull", [](const C& l) { return l.blackHoleGravity == -2; }, {117}},
        {"refraction", [](const C& l) { return l.reflectionOrRefraction != 1; }, {201}},
        {"cheap aids", [](const C& l) { return entryOf(numberOf(l)).cheapAids; }, {1, 2, 3, 4, 5}},
        {"no shop tip", [](const C& l) { return entryOf(numberOf(l)).shopTip.empty(); }, {7, 16, 81}},
        {"a draft with a tip of its own",
         [](const C& l) { return numberOf(l) > 81 && entryOf(numberOf(l)).shopTip != "TIP: Placeholder"; },
         {82, 87, 107, 111, 201}},
        {"ripple tutorial", &C::enableBlueRippleTutorial, {15}},
        {"multiplier tutorial", &C::enableMultipleReflectionsTutorialPanel, {18, 20, 22}},
        {"points tutorial", &C::enableConsumeVerticesTutorial, {81}},

        // What would break play.
        {"too tight a limit", limitIsTooTight, {}},
        {"a target without the object that reports it",
         [](const C& l) {
             // The first three lines work both ways: neither the object without the target nor the
             // target without the object is allowed. The stopwatch is tested in one direction
             // only, because it also serves as a limit on levels with other targets.
             return l.levelHasGate != (l.progressEvent == progress::kGateAndDiamond) ||
                    l.levelHasToConsumeMirrors != (l.progressEvent == progress::kConsumedMirror) ||
                    l.levelHasToConsumeVertex != (l.progressEvent == progress::kConsumedVertex) ||
                    (l.progressEvent == progress::kSecond && !l.lvlHasStopWatchObject);
         },
         {}},
        {"a gate that is not worth its hits and one diamond",
         [](const C& l) {
             // A gate with a life of 30 needs a target of 31, as on level 20, and one of 20 needs
             // 21, as on level 33. The one extra diamond has to come from a spawner without a
             // timer.
             return l.levelHasGate &&
                    (l.totalProgress != static_cast<float>(l.gateLife + 1) ||
                     l.gateInitialLife != l.gateLife || !l.levelHasDiamondSpawner || hasTimedDiamonds(l));
         },
         {}},
        {"speeding up by slowing down",
         [](const C& l) { return l.progressEvent == progress::kSpeedUp && l.speedUpBy < 0; },
         {}},
        {"playing on after a gate or the clock",
         [](const C& l) {
             // Playing on is ruled out for gates and time targets, but not for a level that merely
             // has a time limit.
             return l.keepPlayingThisLvlAvailable && (l.levelHasGate || l.progressEvent == progress::kSecond);
         },
         {}},
        {"too few diamonds",
         [&](const C& l) {
             // A diamond target must come with timed diamonds, with drops at mirrors, or with the
             // rule to collect all; level 201 is the one exception.
             return onlyDiamonds(l) && !hasTimedDiamonds(l) && !l.levelSpawnsDiamondAtPreviousMirrorColl &&
                    !l.levelNeedsToCollectAllSpawnedDiamonds;
         },
         {201}},
        {"diamonds out of reach",
         [](const C& l) {
             // Timed diamonds and the rule to collect all may not be combined with crystals or a
             // black hole.
             return (hasTimedDiamonds(l) || l.levelNeedsToCollectAllSpawnedDiamonds) &&
                    (l.lvlHasHexagon || l.levelHasBlackHole);
         },
         {}},
        {"a bar that miscounts its diamonds",
         [&](const C& l) {
             // The rule to collect all belongs only on levels with a diamond target and without a
             // comfort zone.
             return l.levelNeedsToCollectAllSpawnedDiamonds && (l.levelHasComfortZone || !onlyDiamonds(l));
         },
         {}},
        {"two counters in one place",
         [](const C& l) { return l.levelHasMirrorCount && l.levelHasVertexCount; },
         {}},
        {"a tutorial of an empty panel",
         [](const C& l) {
             // The tutorial for the bottom panel needs at least one of stopwatch, mirror limit and
             // point limit on its level.
             return l.enableBottomPanelTutorialPanel && !l.lvlHasStopWatchObject && !l.levelHasMirrorCount &&
                    !l.levelHasVertexCount;
         },
         {}},
    };
    // Comparing whole sets reports both kinds of change: a level that newly breaks a rule, and a
    // named exception that no longer is one.
    for (const auto& [name, condition, expected] : rarities)
        EXPECT_EQ(levelsWhere(condition), expected) << name;
}

TEST(LevelCatalogue, BringsInOneMechanismAfterAnother) {
    // The set is sorted, so its first element is the level that brings the mechanism in. Level 201
    // sorts last and would count as a first only if no other level had the mechanism.
    const std::pair<Condition, int> firsts[] = {
        {&C::lvlHasStopWatchObject, 5},  {&C::levelHasMirrorCount, 6},  {&C::levelHasVertexCount, 7},
        {&C::levelHasDiamondSpawner, 8}, {&C::levelHasDiamondBelt, 11}, {&C::randomFastMirror, 13},
        {&C::levelHasRipple, 15},        {&C::lvlHasHexagon, 18},       {&C::levelHasGate, 20},
        {&C::levelHasComfortZone, 22},   {&C::levelHasBlackHole, 24},
    };
    for (const auto& [condition, first] : firsts) EXPECT_EQ(*levelsWhere(condition).begin(), first);
}

TEST(LevelCatalogue, RepeatsNoLevelAndNoReleasedText) {
    // One set serves for all kinds of text, so a shop tip may not repeat an ending or an
    // introduction either.
    std::set<std::string> seen;
    for (const LevelEntry& entry : levelCatalogue()) {
        const C& level = entry.config;
        std::vector<std::string> marks{rulesOf(level), entry.achievement};
        // Rules and achievements must differ on the whole catalogue, but the other texts only up
        // to level 80. The levels above that, 201 among them, may share a text such as "TIP:
        // Placeholder".
        if (numberOf(level) <= 80) {
            marks.insert(marks.end(), {entry.shopTip, level.endOfLevelZorbelStory});
            for (const auto& intro : level.introText) marks.push_back(intro.text);
        }
        // An empty mark passes before it reaches the set, so many levels may go without an
        // achievement. For the others, insert reports false when the same text is already there.
        for (const std::string& mark : marks) EXPECT_TRUE(mark.empty() || seen.insert(mark).second) << mark;
    }
}

TEST(LevelCatalogue, TextsFitTheirBox) {
    for (const LevelEntry& entry : levelCatalogue()) {
        SCOPED_TRACE(entry.key);
        const C& level = entry.config;
        // The index counts from 0, so it must stay below the number of texts. std::ssize gives
        // that number as a signed value, which keeps the comparison between signed numbers.
        EXPECT_LT(level.indexOfMissionStatement, std::ssize(level.introText));
        EXPECT_LE(level.introText.size(), 4u);
        // Comparing two truths checks both directions: level 201 must have no ending, and the
        // other levels must have one.
        EXPECT_EQ(level.endOfLevelZorbelStory.empty(), numberOf(level) == 201);
        // A level without a shop tip, such as 7, 16 or 81, has to give its tip as the last text of
        // its introduction.
        EXPECT_TRUE(
            (entry.shopTip.empty() ? level.introText.back().text : entry.shopTip).starts_with("TIP: "));

        std::vector<std::string> texts{entry.shopTip, level.endOfLevelZorbelStory};
        for (const auto& intro : level.introText) texts.push_back(intro.text);
        for (const std::string& text : texts) {
            // Fewer than four line breaks means at most four lines.
            EXPECT_LT(std::ranges::count(text, '\n'), 4) << text;
            // An open brace is not allowed in a text, which also catches a format field left
            // unfilled.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            std::istringstream lines{text};
            // The limit applies to a single line and counts bytes, so a character that takes
            // several bytes uses up more of the 39.
            for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 39u) << line;
        }
    }
}

TEST(LevelCatalogue, MissionsCarryTheirLevelsValues) {
    // The numbers in these texts repeat the settings: level 7 names the 120 seconds and 400 points
    // that its landmark line also has. Text and setting are compared with separate constants, so a
    // new target has to be entered in both tests.
    const std::pair<int, const char*> missions[] = {
        {1, "All right, let's play!\nOn this level, try to\ncomplete 30 reflections"},
        {6, "On this level you can only\ncreate 90 mirrors. Try to\nsurvive for  90  seconds"},
        {7, "Last for 120 seconds with\nonly 400 mirror points"},
        {18, "80 mirror collisions -\nthat's the end goal!"},
        {30, "Rush hour! 50 reflections\nin 90 seconds"},
        {82, "mission placeholder 850 consumedVertex"},
        {101, "Get through 200 mirrors\nbefore time runs out.\nEven a tap uses one up"},
        {201, "Placeholder, mission 10 diamond"},
    };
    for (const auto& [number, text] : missions) {
        const C& level = entryOf(number).config;
        // An index outside the list makes at() throw, which fails the test instead of reading past
        // the end.
        EXPECT_EQ(level.introText.at(level.indexOfMissionStatement).text, text);
    }
}

TEST(LevelCatalogue, PaysForTheRedSkinBeforeItIsNeeded) {
    int earned = 0;
    // Adds up levels 1 to 66 at their lowest yield, with one for each ten reflections begun, plus
    // the diamonds that cannot be avoided. Level 1 gives 3 for its 30 reflections, level 2 gives 5
    // for 49, and level 11 gives 1 + 14 = 15.
    for (int number = 1; number < 67; ++number) {
        const C& level = entryOf(number).config;
        earned += static_cast<int>(std::ceil(fewestReflections(level) / 10)) + fewestDiamonds(level);
    }
    // The table needs a name of its own, because std::ranges::find returns no usable iterator into
    // a temporary vector.
    const std::vector<ShopRow> shop = buildShopTable();
    // The sum must exceed the price by a quarter, which leaves some diamonds for other things. The
    // shop must have a row for the red skin, since the result of the search is dereferenced.
    EXPECT_GE(earned, 1.25f * std::ranges::find(shop, items::kRedSkin, &ShopRow::itemNr)->itemPrice);
}

}  // namespace
}  // namespace zorbel
