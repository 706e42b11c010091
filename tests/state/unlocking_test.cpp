/*
 * Checks the rules by which completed levels open further ones. The fixture boots the game without
 * playing a frame and runs the end-of-level steps directly on its state. The tests then look at
 * the level to continue with, the flags of the modes, the table of levels, and what happens to a
 * second game state.
 */
#include <algorithm>

#include "support/game_test.h"

namespace zorbel {
namespace {

class GameState : public GameTest {
protected:
    GameState() { play.emplace(options); }

    void complete(const std::string& key) {
        // Clears what an earlier completion found, so that the steps below start afresh: levels,
        // then modes, then the move to what was unlocked.
        game().theIndexOfNextUnlockedLevelOfThisMode = game().theIndexOfNextUnlockedLevelOfTheNextMode =
            kUnset;
        game().doEndOfLevelArrangementsForLevels(key);
        game().doEndOfLevelArrangementsForModes(key);
        game().continueWithUnlockedLevel();
    }
};

TEST_F(GameState, CompletingALevelUnlocksTheNextOfItsModeOrElseTheNextMode) {
    // The stops share one state, so their order matters. Level 4 of the second mode unlocks
    // nothing new, and the player stays at level 9 of the first. Level 80 opens the second mode
    // although the road skips most levels before it.
    const struct {
        std::string completed, continueWith;
        bool secondModeOpen;
    } road[] = {
        {"nonsense", levelKey(1, 1), false},     {levelKey(1, 1), levelKey(1, 2), false},
        {levelKey(1, 8), levelKey(1, 9), false}, {levelKey(2, 4), levelKey(1, 9), false},
        {levelKey(2, 1), levelKey(2, 2), false}, {levelKey(1, 80), levelKey(2, 1), true},
    };
    for (const auto& stop : road) {
        complete(stop.completed);
        EXPECT_EQ(game().lastLevelPlayed->levelName, stop.continueWith) << stop.completed;
        EXPECT_TRUE(game().lastLevelPlayed->levelUnlocked) << stop.completed;
        EXPECT_EQ(game().modesList[1].modeUnlocked, stop.secondModeOpen) << stop.completed;
    }
}

TEST_F(GameState, TheSecondModeOpensWithTheLastGapInTheFirst) {
    for (LevelRow& row : game().levelsList) row.levelCompleted = row.levelNumber != 3 && row.levelNumber != 5;
    // Level 3 is still missing after this, so the mode has to wait for the next completion.
    complete(levelKey(1, 5));
    EXPECT_FALSE(game().modesList[1].modeUnlocked);
    complete(levelKey(1, 3));
    EXPECT_TRUE(game().modesList[1].modeUnlocked);
}

TEST_F(GameState, LaterReleasesAddLevelsThatNeedSkins) {
    const std::vector<LevelRow> rows = buildLevelTable(6);
    ASSERT_EQ(rows.size(), 124u);
    EXPECT_EQ(rows[103].levelName, "01100 Mode01 Level100");
    for (const auto& [skin, count] : {std::pair{"Red", 13}, {"Blue", 8}, {"Green", 6}}) {
        EXPECT_EQ(std::ranges::count(rows, skin, &LevelRow::skinNeeded), count) << skin;
    }
    EXPECT_FALSE(game().findLevel("0167")->allowsSkin("Default"));
    EXPECT_TRUE(game().findLevel("0167")->allowsSkin("RED"));
}

TEST_F(GameState, ASecondGameStateRemovesItselfAndChangesNothing) {
    const singleton* first = &game();
    game().addDiamonds(9);
    const Ref<Node> second = play->world().spawn([&](Node& node) { node.add<singleton>(options.settings); });
    // The removal takes effect within this frame, after which the reference is empty.
    play->step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&game(), first);
    EXPECT_EQ(game().diamonds, 9);
}

}  // namespace
}  // namespace zorbel
