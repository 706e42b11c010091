/*
 * Checks what a level holds right after it is loaded: prices, texts, counters, frame rate,
 * achievement id and typed text. A test first changes the state behind game() or the start
 * options, then calls load, and only then reads level(). Order matters, because options have to be
 * set before the game starts and game state before the load that should pick it up. Several tests
 * load many levels in one running game, so values left over from an earlier load would show up as
 * failures.
 */
#include "levels/level_state.h"

#include <fstream>

#include "app/settings_file.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/screen.h"
#include "support/game_test.h"

namespace zorbel {
namespace {

class LevelState : public GameTest {
protected:
    /// Loads a level of the running game, and plays its first frames.
    void load(std::string_view key) {
        play->loadLevel(key);
        play->step(3);
    }
    void load(int number) { load(levelKey(1, number)); }
};

TEST_F(LevelState, AnUnknownKeyGivesEmptySpaceAndSaysSo) {
    startInMenu();
    load(1);
    // Log lines add up over the whole run, so the expected count grows by one with each unknown
    // key. At zero it also proves that the known level 1 did not take the default branch.
    int loads = 0;
    EXPECT_EQ(logged("Going with the default branch"), loads);

    // The keys fail in different ways: a level of the second mode, a number beyond 80, a key cut
    // short and an empty one.
    for (const char* key : {"0202 Mode02 Level02", "01120 Mode01 Level120", "0101", ""}) {
        SCOPED_TRACE(key);
        load(key);
        play->wait(3);
        ++loads;
        EXPECT_EQ(logged("Going with the default branch in the LvlVarHolder, which shouldn't really happen."),
                  loads);
        EXPECT_EQ(logged("Can't figure out the value of totalProgress for this level"), loads);
        EXPECT_EQ(logged("Can't figure out the value of thisLvlMissionStatement for this level"), loads);
        EXPECT_EQ(level().speedAtLvlStart, 30);
        EXPECT_EQ(level().speedUpBy, 4);
        EXPECT_EQ(level().collisionMultFactor, 0.1f);
        EXPECT_EQ(level().progressEvent, "");
        EXPECT_TRUE(level().introText.empty());
        // With no target it is not won, and with no position it is not the level to continue with.
        EXPECT_EQ(play->world().find(tags::kProgressBar)->get<Slider>().value(), 0);
        EXPECT_FALSE(level().thereIsAPanelOnTheScreen());
        // The unknown key must leave the saved level alone, so it is still the first one from
        // before the loop.
        EXPECT_EQ(game().lastLevelPlayed->levelName, kFirstLevel);
    }
}

TEST_F(LevelState, AidsAreCheapOnTheFirstFiveLevelsUntilTheTenthIsOpen) {
    // The discount is not a plain factor. At level 3 with the tenth closed, 0.5 takes the slow
    // price from 2 to 0.5, while the full price goes from 60 to 30. The garbage price ignores it
    // and stays at 2 or 50. Level 6 pays in full even while the tenth is closed.
    const struct {
        int level;
        bool tenthOpen;
        float discount;
        float slow;
        int garbage;
    } cases[] = {
        {3, false, 1, 2, 2},     {3, false, 0.5f, 0.5f, 2}, {5, false, 1, 2, 2},      {3, true, 1, 60, 50},
        {3, true, 0.5f, 30, 50}, {6, false, 1, 60, 50},     {6, false, 0.5f, 30, 50},
    };
    startInMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Both values are set before the load, so that the prices of the new level can take them
        // in.
        game().levelsList[13].levelUnlocked = c.tenthOpen;
        game().halfPriceSlow = c.discount;
        load(c.level);
        EXPECT_EQ(level().initialSlowPrice, c.slow);
        EXPECT_EQ(level().initialGarbagePrice, c.garbage);
    }
}

TEST_F(LevelState, TheTipFollowsTheShopAtEachLoad) {
    startInMenu();
    // The order covers a purchase, an unchanged repeat and a loss. The repeat would show a fourth
    // text if loads added to the list instead of rebuilding it.
    for (const bool owned : {false, true, true, false}) {
        game().findShopItem(items::kBrightIdeas)->itemPurchased = owned;
        load(1);
        EXPECT_EQ(level().introText.size(), owned ? 3u : 2u);
        EXPECT_EQ(level().introText.back().text.starts_with("TIP: Keep it predictable"), owned);
        load(7);  // its tip is free
        EXPECT_EQ(level().introText.size(), 2u);
    }
}

TEST_F(LevelState, ARetryStartsAfresh) {
    startInMenu();
    // Adds 1 for each run in which the flag is true, as it differs from load to load.
    int pulsating = 0;
    for (int run = 0; run < 20; ++run) {
        load(20);
        EXPECT_EQ(level().gateLife, 30);
        EXPECT_EQ(level().diamondsCollectedThisLevel, 0);
        EXPECT_NEAR(level().startTime, play->world().time.now(), 0.1f);
        EXPECT_NEAR(level().timeOfTheMostRecentDiamondCollection, level().startTime, 0.1f);
        pulsating += level().slowAndGarbageShouldPulsate;
        // These two spoil the fresh values on purpose, so the next run fails if a load does not
        // reset them.
        level().gateLife = 3;
        level().diamondsCollectedThisLevel = 1;
    }
    // The bounds are wide because the flag is random. With an even chance, 20 runs would fall
    // outside 3 to 17 about four times in ten thousand.
    EXPECT_GT(pulsating, 2);
    EXPECT_LT(pulsating, 18);
}

TEST_F(LevelState, TakesItsFrameRateAndAdChanceFromTheGameState) {
    startInMenu();
    game().interstialProbability = 0.4f;
    game().graphicsQuality = 1;
    load(1);
    // Level 1 holds -1 although the game's chance is 0.4, which level 2 does take over below.
    EXPECT_EQ(level().lvlInterstitialProbability, -1);
    EXPECT_EQ(play->host().platform().screen->vsyncCount, 2);

    game().graphicsQuality = 2;
    load(2);
    EXPECT_EQ(level().lvlInterstitialProbability, 0.4f);
    EXPECT_EQ(play->host().platform().screen->vsyncCount, 1);
}

TEST_F(LevelState, RemembersTheSpeedShownAtTheStart) {
    startInMenu();
    load(11);
    // The box is overwritten with 77 while its old text is kept, so a start speed read from the
    // box in a later frame would not match.
    const std::string shown = std::exchange(level().zeSpeedTextBox->text, "77");
    play->step(2);
    EXPECT_EQ(std::to_string(level().lvlStartingZeSpeed), shown);
}

TEST_F(LevelState, KnowsTheLastLevelOfEachMode) {
    // Mode 1 ends at level 80 and mode 2 at level 4. Number 81 lies past the end, and nothing
    // follows it either.
    const std::pair<std::string, bool> cases[] = {
        {levelKey(1, 8), true}, {levelKey(1, 79), true}, {levelKey(1, 80), false},
        {levelKey(2, 3), true}, {levelKey(2, 4), false}, {levelKey(1, 81), false},
    };
    startInMenu();
    for (const auto& [key, moreFollow] : cases) {
        load(key);
        EXPECT_EQ(level().thisIsNotTheLastLevelInThisMode(), moreFollow) << key;
    }
}

TEST_F(LevelState, AchievementIdsComeFromTheSettingsFile) {
    const auto settingsWith = [&](std::string_view ids) {
        const auto file = folder.path() / "settings.json";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is read.
        std::ofstream{file} << R"({"achievementIDs": )" << ids << "}";
        return readSettingsFile(file);
    };
    // A misspelt or empty achievement name must stop the reading instead of being ignored.
    EXPECT_THROW(settingsWith(R"({"to_the_pint": "a7"})"), std::runtime_error);
    EXPECT_THROW(settingsWith(R"({"": "a7"})"), std::runtime_error);

    options.settings = settingsWith(R"({"to_the_point": "a7"})");
    startInMenu();
    // Level 7 takes its id from the settings, 15 falls back to the achievement's own name because
    // the settings give none, and 8 has no achievement.
    for (const auto& [number, id] : {std::pair{7, "a7"}, {15, "good_vibes"}, {8, ""}}) {
        load(number);
        EXPECT_EQ(level().grantAchievementID, id);
    }
}

TEST_F(LevelState, TypesLetterByLetterUntilTheZorbelIsTapped) {
    startInLevel(levelKey(1, 9));
    std::string& box = level().missionStatementTextBox->text;
    box = "old";
    level().startRoutine(level().printCharByChar("abc"));
    // The old text has to survive this wait, as it is the first state recorded.
    play->wait(0.45f);
    std::vector<std::string> states{box};
    for (int frame = 0; frame < 30; ++frame) {
        play->step();
        // Recording only changes keeps the result free of how many frames each letter takes.
        if (box != states.back()) states.push_back(box);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"old", "", "a", "ab", "abc"}));

    level().startRoutine(level().printCharByChar("interrupted"));
    ASSERT_TRUE(play->waitUntil([&] { return box == "int"; }, 1));
    // A changed click count ends the typing, so a second later the box still holds the three
    // letters.
    ++level().clicksOnZorbel;
    play->wait(1);
    EXPECT_EQ(box, "int");
}

}  // namespace
}  // namespace zorbel
