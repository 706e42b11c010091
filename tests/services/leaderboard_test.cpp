/*
 * Presses the leaderboard button in short game runs and checks what gets posted, what opens and
 * what is still known in the next run. Each visit is a new run whose button posts the balance on
 * its own before the test presses it. Best scores and achievements pass from run to run through
 * leaderboard.json. The sign-in answers late, which lets a test switch the network or destroy the
 * button in between.
 */
#include "services/leaderboard.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "services/achievements.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace zorbel {
namespace {

using testing::ElementsAre;

class Leaderboard : public GameTest {
protected:
    /// Starts a run with a balance, shows a leaderboard button, and waits for its quiet post.
    void visit(int diamonds) {
        start();
        game().diamonds = diamonds;
        button = play->world().spawn([](Node& node) { node.add<hiScore>(); }).get<hiScore>();
        play->wait(1);
    }

    /// Presses the button and reads one text of the screen that opens; "" if none does.
    std::string pressAndRead(std::string_view name) {
        button->leaderboardBtnPressed();
        play->wait(1);
        const std::string text = play->item(name).value_or(UiItem{}).text;
        // Closes the screen again, so that a later check finds it only if a second one had opened.
        play->tapItem("closeLeaderboardBtn");
        return text;
    }

    Ref<hiScore> button;
};

TEST_F(Leaderboard, EveryBalanceIsPostedAndTheBestOutlivesTheRun) {
    visit(250);
    game().diamonds = 0;
    EXPECT_EQ(pressAndRead("bestScore"), "250");
    EXPECT_THAT(ServiceCalls{*play}.of("reportScore", "score"), ElementsAre(250, 0));

    visit(40);
    // In testing mode the press posts nothing, so 9999 neither appears among the calls nor
    // replaces the best score of the earlier run.
    game().testingMode = true;
    game().diamonds = 9999;
    EXPECT_EQ(pressAndRead("bestScore"), "250");
    EXPECT_THAT(ServiceCalls{*play}.of("reportScore", "score"), ElementsAre(40));
}

TEST_F(Leaderboard, WithoutASignInNothingOpensAndTheNextPressTriesAgain) {
    options.host.offline = true;
    visit(7);
    EXPECT_EQ(pressAndRead("bestScore"), "");
    EXPECT_EQ(ServiceCalls{*play}.count("signIn"), 0u);

    LocalServices& services = play->host().services();
    services.setOnline(true);
    button->leaderboardBtnPressed();
    // The sign-in is already under way here and therefore fails, unlike the first press, which did
    // not even start one.
    services.setOnline(false);
    play->wait(1);
    EXPECT_EQ(logged("Login failed...."), 1);
    EXPECT_FALSE(play->item("bestScore"));

    services.setOnline(true);
    // No time passes between this press and the one inside pressAndRead, so the second comes
    // before the first has opened its screen.
    button->leaderboardBtnPressed();
    EXPECT_EQ(pressAndRead("bestScore"), "7");
    EXPECT_FALSE(play->item("bestScore")) << "two quick presses open one screen";
}

TEST_F(Leaderboard, ASignInThatEndsAfterTheMenuIsGoneOpensNothing) {
    options.host.offline = true;
    visit(7);
    play->host().services().setOnline(true);
    button->leaderboardBtnPressed();
    // The sign-in still completes, but the button that would open the screen is gone by then.
    button->node().destroy();
    play->wait(1);
    EXPECT_EQ(logged("Login success"), 1);
    EXPECT_FALSE(play->item("bestScore"));
}

TEST_F(Leaderboard, AchievementsNeedTheNetworkAndAreKeptOnceEach) {
    visit(0);
    for (const char* id : {"first", "second", "first"}) grantAchievement(id);
    play->wait(1);
    // Granting "first" again succeeds too, yet the next run counts it once, and "third" is not
    // handed over, which makes 2.
    EXPECT_EQ(logged("Achievement first successfully granted"), 2);
    play->host().services().setOnline(false);
    grantAchievement("third");
    EXPECT_EQ(logged("No Internet connection, cannot handover the achievement third"), 1);

    visit(0);
    EXPECT_EQ(pressAndRead("achievementCount"), "2");
}

TEST_F(Leaderboard, ADamagedFileIsLoggedKeptBesideItAndReplaced) {
    namespace fs = std::filesystem;
    /// What is kept beside the file, under its name and a time.
    const auto keptCopies = [&] {
        std::vector<fs::path> copies;
        for (const fs::directory_entry& entry : fs::directory_iterator{folder.path()}) {
            const std::string name = entry.path().filename();
            if (name.starts_with("leaderboard.json") && name != "leaderboard.json")
                copies.push_back(entry.path());
        }
        return copies;
    };
    start();
    // A folder in the file's place stands for everything that cannot be read as a file.
    for (const char* damaged : {"", "\xff{", "[]", R"({"bestScores":{"a":1e99},"achievements":[]})",
                                R"({"bestScores":{},"achievements":[4]})", "a folder"}) {
        SCOPED_TRACE(damaged);
        const bool isFolder = damaged == std::string_view{"a folder"};
        if (isFolder) {
            fs::remove(folder.path() / "leaderboard.json");
            // Gives the folder some content, so the check below can tell that it was kept whole
            // and not made anew.
            fs::create_directories(folder.path() / "leaderboard.json" / "inside");
        } else {
            play->host().platform().files->write("leaderboard.json", damaged);
        }
        visit(12);
        EXPECT_EQ(logged("Could not read leaderboard.json"), 1);
        const std::vector<fs::path> copies = keptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(logged(copies[0].filename().string()), 1);
        if (isFolder) {
            EXPECT_TRUE(fs::is_directory(copies[0] / "inside"));
        } else {
            EXPECT_EQ(folder.read(copies[0].filename().string()), damaged);
        }
        // If it stayed, the check for a sound file below would find it, and the next round would
        // count two copies.
        fs::remove_all(copies[0]);

        // A best score of 12 and not 3 shows that the replacement file was written and read back.
        visit(3);
        EXPECT_EQ(pressAndRead("bestScore"), "12");
        EXPECT_TRUE(keptCopies().empty()) << "a sound file is not copied";
    }
}

}  // namespace
}  // namespace zorbel
