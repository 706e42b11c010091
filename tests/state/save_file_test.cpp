/*
 * Checks how the game's state reaches the save file and comes back from it, with fresh, foreign,
 * damaged and unwritable saves. The openssl tool reads and writes saves independently of the
 * game's own cipher, so the format itself is checked and not merely the round trip. A typical test
 * puts something into the folder, boots, and compares the state, the log and what then lies in the
 * folder. The start time is fixed because the name of a copy is made from it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/cipher.h"
#include "support/game_test.h"
#include "support/programs.h"

namespace zorbel {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSave = "qeb.qeb";
// The save's name followed by the day, month, year, hour, minute and second of the fixture's start
// time.
constexpr const char* kCopy = "qeb.qeb20_12_2026_01_13_44";

/// Makes every write beyond a few bytes fail, as on a full disk, for as long as it lives.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Just the soft limit drops to 8 bytes, since a lowered hard limit could not be raised
        // again without privileges.
        const rlimit tiny{8, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class SaveFile : public GameTest {
protected:
    SaveFile() { options.host.startTime = {2026, 12, 20, 1, 13, 44}; }

    /// Starts the game without playing a frame, so that only the start-up has touched the state.
    void boot() { play.emplace(options, hooks); }

    /// Runs the openssl tool with the game's key and vector.
    std::string openssl(std::string_view arguments) {
        const auto hex = [](std::string_view text) {
            std::string digits;
            for (const char c : text) digits += fmt::format("{:02x}", c);
            return digits;
        };
        const ShellResult result =
            shell(folder.path(),
                  fmt::format("openssl enc -aes-256-cbc -K {} -iv {} {}", hex(options.settings.saveKey),
                              hex(options.settings.saveIv), arguments));
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }

    // Leaves the new save in the folder, where later steps may replace it. The record is fresh
    // only if the folder held no save before.
    Json freshRecord() {
        boot();
        quit();
        return Json::parse(openssl("-d -in qeb.qeb"));
    }

    std::string enciphered(const std::string& text) {
        folder.write("plain", text);
        return openssl("-in plain");
    }

    void bootWith(const Json& changes) {
        Json record = freshRecord();
        // A null in a merge patch removes the key, which is how a test leaves out a field.
        record.merge_patch(changes);
        folder.write(kSave, enciphered(record.dump()));
        boot();
    }
};

TEST_F(SaveFile, AFreshSaveIsTheRecordInOrderUnderStandardAes) {
    Json record = freshRecord();
    const std::string levels = record["levelsDisk"];
    EXPECT_THAT(levels,
                testing::StartsWith("#0101 Mode01 Level01^True*False#0102 Mode01 Level02^False*False"));
    EXPECT_EQ(std::ranges::count(levels, '#'), 84);
    record["levelsDisk"] = "";
    // Ordered objects are equal only if their keys come in the same order, so this checks the
    // order as well.
    EXPECT_EQ(record, Json::parse(R"({
        "firstIntroSceneCompleted": false, "secondIntroSceneCompleted": false, "soundIsOn": true,
        "soundFXIsOn": true, "diamonds": 0, "lastLevelPlayedlevelNumber": 1, "lastLevelPlayedlevelMode": 0,
        "lastLevelPlayedlevelName": "0101 Mode01 Level01", "lastLevelPlayedlevelUnlocked": true,
        "lastLevelPlayedlevelCompleted": false, "dateOfLastGiftProcessing": "01 Jan 2018",
        "firstDayWhenGamePlayed": "01 Jan 2018", "modesDisk": "#1^True#2^False", "levelsDisk": "",
        "shopDisk": "#3^False#4^False#5^False#6^False#7^False#8^False#9^False#10^True",
        "doubleDiamondsEndOfLevel": 1, "halfPriceSlow": 1.0, "activeSkin": "Default", "zorbelProgress": 0,
        "heAgreedWithPrivacy": false, "graphicsQuality": 2, "releasePhase": 1, "personalizedAds": true,
        "collectAnalytics": true, "playerIsBelowAge16": false})"));
}

TEST_F(SaveFile, ASaveFromOutsideLoadsWithFlagsMergedByKey) {
    std::string surplus;
    for (int level = 81; level < 200; ++level) surplus += "#" + levelKey(1, level) + "^True*True";
    bootWith({{"diamonds", 2147483640},
              {"activeSkin", "Red"},
              {"releasePhase", 2},
              {"halfPriceSlow", 7},
              {"dateOfLastGiftProcessing", "29 Feb 2024"},
              {"playerIsBelowAge16", nullptr},
              {"modesDisk", "junk"},
              {"levelsDisk", "#0109 Mode01 Level09^true*FALSE#0101 Mode01 Level01^True*True" + surplus},
              {"shopDisk", "#9^True#4^True#3^True#3^False"}});

    EXPECT_TRUE(play->host().logLines().empty());
    EXPECT_EQ(game().activeSkin, "Red");
    EXPECT_EQ(game().dateOfLastGiftProcessing, (DateTime{2024, 2, 29}));
    EXPECT_TRUE(game().playerIsBelowAge16) << "a missing key takes the record's default";
    EXPECT_EQ(game().levelsList.size(), 84u);
    EXPECT_EQ(game().currentReleasePhase(), 2);
    EXPECT_TRUE(game().levelsList[0].levelCompleted);
    // Row 12 is unlocked by the record of level 9, whose flag is a lower-case "true".
    EXPECT_TRUE(game().levelsList[12].levelUnlocked);
    EXPECT_FALSE(game().levelsList[1].levelUnlocked);
    EXPECT_TRUE(game().owns(items::kRedSkin));
    EXPECT_EQ(game().halfPriceSlow, 0.5f);
    EXPECT_EQ(game().doubleDiamondsEndOfLevel, 1) << "the later of two records wins";
    // 2147483640 + 20 would pass the largest 32-bit integer, so the amount stops at 2147483647.
    game().addDiamonds(20);
    EXPECT_EQ(game().diamonds, 2147483647);
}

TEST_F(SaveFile, AFreshReleaseUnlocksWhatFollowsTheHighestCompletedLevel) {
    // Phase 0 is below the 1 that a fresh record holds. Level 8 stands before level 3 in the list,
    // so going by the last record instead of the highest level would unlock level 4.
    bootWith({{"releasePhase", 0},
              {"levelsDisk", "#0108 Mode01 Level08^True*True#0103 Mode01 Level03^True*True"}});
    EXPECT_EQ(game().lastLevelPlayed->levelName, "0109 Mode01 Level09");
    EXPECT_TRUE(game().lastLevelPlayed->levelUnlocked);
    EXPECT_FALSE(game().findLevel("0104")->levelUnlocked);
    // Read while the game still runs: the new phase is saved at start-up, not just on quitting.
    EXPECT_EQ(Json::parse(openssl("-d -in qeb.qeb"))["releasePhase"], 1);
}

TEST_F(SaveFile, ADamagedSaveIsCopiedBeforeItIsOverwrittenAndWhatCameBeforeTheDamageStays) {
    // 77 and "Red" differ from the defaults, 0 and "Default", so what was loaded can be told from
    // what was not.
    Json record = freshRecord();
    record.merge_patch({{"diamonds", 77}, {"activeSkin", "Red"}});
    const auto with = [&](const char* key, const Json& value) {
        Json changed = record;
        changed[key] = value;
        return enciphered(changed.dump());
    };
    const std::string good = with("diamonds", 77);
    const struct {
        const char* name;
        std::string bytes;
        // Whether the log must hold the line about tempering; compared with a count, true means
        // exactly one.
        bool undecipherable;
        // What is left of the 77. The first day and the shop list follow the diamonds in the
        // record, so damage there leaves the amount already read; "soundIsOn" comes before them,
        // so damage there leaves 0.
        int diamonds;
    } cases[] = {
        {"empty", "", true, 0},
        {"truncated", good.substr(0, 1001), true, 0},
        {"huge", std::string(3 << 20, 'x'), false, 0},
        {"not JSON", enciphered("{\"diamonds\": 77,"), false, 0},
        {"not an object", enciphered("[1]"), false, 0},
        {"bottomless", enciphered(std::string(400'000, '[') + std::string(400'000, ']')), false, 0},
        {"a text for a number", with("diamonds", "77"), false, 0},
        {"a list for a flag", with("soundIsOn", {1, 2}), false, 0},
        {"too large a number", with("diamonds", 1LL << 40), false, 0},
        {"no such day", with("firstDayWhenGamePlayed", "31 Feb 2026"), false, 77},
        {"a bad record", with("shopDisk", "#3^Perhaps"), false, 77},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        // Each run starts at the same time and so wants the same name for its copy.
        std::filesystem::remove(folder.path() / kCopy);
        folder.write(kSave, damage.bytes);
        boot();
        EXPECT_EQ(game().diamonds, damage.diamonds);
        // The skin follows the shop list in the record, hence "Red" is lost even in the last case.
        EXPECT_EQ(game().activeSkin, "Default");
        EXPECT_EQ(logged("unauthorized tempering"), damage.undecipherable);
        EXPECT_EQ(logged((folder.path() / kCopy).string()), 1);
        EXPECT_TRUE(std::filesystem::exists(folder.path() / kCopy));
        EXPECT_TRUE(folder.read(kCopy) == damage.bytes);
        quit();
        EXPECT_EQ(Json::parse(openssl("-d -in qeb.qeb"))["diamonds"], damage.diamonds);
    }
}

TEST_F(SaveFile, AFullDiskLosesNothing) {
    boot();
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator{folder.path()}, {});
    };
    const std::string before = folder.read(kSave);
    const auto entriesBefore = entries();
    // Makes the next save differ from the file, so that an overwritten one would show.
    game().addDiamonds(5);
    {
        // The limit holds for the whole process, so the block ends before the checks read and
        // report.
        const FullDisk full;
        game().Save();
    }
    EXPECT_EQ(folder.read(kSave), before);
    EXPECT_EQ(logged("could not be saved"), 1);
    EXPECT_EQ(entries(), entriesBefore) << "nothing half-written";
}

TEST_F(SaveFile, AnUnreadableSaveIsKeptUntilItsCopyCanBeMade) {
    // Eight bytes are not a whole cipher block, so this cannot be deciphered, and the name for its
    // copy is already taken.
    folder.write(kSave, "precious");
    folder.write(kCopy, "an older copy");
    boot();
    EXPECT_EQ(folder.read(kSave), "precious");

    // One second later the copy's name ends in 45, which is free, so Save can make the copy and
    // then replace the save.
    play->host().passTime(1);
    game().Save();
    EXPECT_EQ(folder.read(kCopy), "an older copy");
    EXPECT_EQ(folder.read("qeb.qeb20_12_2026_01_13_45"), "precious");
    EXPECT_NE(folder.read(kSave), "precious");
}

TEST_F(SaveFile, TheGameGoesOnWithoutAFolderToWriteIn) {
    options.host.dataDir = folder.path() / "data";
    start();
    std::filesystem::remove_all(folder.path() / "data");
    folder.write("data", "");
    game().Save();
    play->wait(1);
    EXPECT_EQ(play->world().sceneName(), scenes::kFirstIntro);
    EXPECT_GE(logged("could not be saved"), 1);
}

TEST_F(SaveFile, WhateverStandsInItsPlaceIsMovedAsideAndTheGameThenSaves) {
    namespace fs = std::filesystem;
    const fs::path save = folder.path() / kSave, kept = folder.path() / kCopy;
    std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a folder", [&] { fs::create_directories(save / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }},
        {"a broken link", [&] { fs::create_symlink("gone", save); }},
        {"a link to itself", [&] { fs::create_symlink(kSave, save); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", save); }},
        {"a link to a folder", [&] { fs::create_symlink("/", save); }},
    };
    // Permissions do not stop root.
    if (geteuid() != 0) {
        cases.emplace_back("a file that may not be read", [&] {
            folder.write(kSave, "mine");
            fs::permissions(save, fs::perms::owner_write);
        });
    }
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        make();
        // Taken before the start moves the entry, and from a link itself, not from what it points
        // to.
        const fs::file_type type = fs::symlink_status(save).type();
        const fs::path target = type == fs::file_type::symlink ? fs::read_symlink(save) : "";
        boot();
        EXPECT_EQ(logged(kept.string()), 1);
        EXPECT_EQ(fs::symlink_status(kept).type(), type) << "kept as it was";
        if (!target.empty()) {
            EXPECT_EQ(fs::read_symlink(kept), target);
        }
        if (type == fs::file_type::directory) {
            EXPECT_TRUE(fs::is_directory(kept / "inside"));
        }

        game().addDiamonds(3);
        game().Save();
        EXPECT_EQ(logged("could not be saved"), 0);
        EXPECT_EQ(logged("The copy could not be made"), 0);
        EXPECT_EQ(Json::parse(openssl("-d -in qeb.qeb"))["diamonds"], 3);
        quit();
        // The next case needs the same name for its copy. On a link, remove_all deletes the link
        // and leaves its target alone, which matters for the one to "/".
        fs::remove_all(kept);
        fs::remove(save);
    }
}

TEST_F(SaveFile, ALinkedSaveIsReadAndWrittenThroughItsTarget) {
    namespace fs = std::filesystem;
    Json record = freshRecord();
    record["diamonds"] = 77;
    fs::create_directory(folder.path() / "synced");
    folder.write("synced/zorbel.qeb", enciphered(record.dump()));
    fs::remove(folder.path() / kSave);
    fs::create_symlink("synced/zorbel.qeb", folder.path() / kSave);

    boot();
    EXPECT_EQ(game().diamonds, 77);
    game().addDiamonds(5);
    game().Save();
    // Renaming a new file over the link would have turned it into a plain file.
    EXPECT_EQ(fs::read_symlink(folder.path() / kSave), "synced/zorbel.qeb");
    EXPECT_EQ(Json::parse(openssl("-d -in synced/zorbel.qeb"))["diamonds"], 82);
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path() / "synced"}, {}), 1)
        << "nothing left beside it";
    EXPECT_EQ(logged("Important error"), 0);
}

TEST_F(SaveFile, APipeInPlaceOfAFileDoesNotHangTheGame) {
    for (const char* name : {"qeb.qeb", ".qeb.qeb.tmp"}) {
        // The game runs as a program of its own under a time limit, because opening a pipe can
        // block for good. A hang then shows as a non-zero status instead of stopping the tests.
        const ShellResult result =
            shell(folder.path(),
                  fmt::format("rm -f qeb.qeb; mkfifo {}; timeout -s KILL 60 {} --data-dir . </dev/null", name,
                              program("zorbel-drive")));
        EXPECT_EQ(result.status, 0) << name << ": " << result.output;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / kSave));
}

TEST_F(SaveFile, KillingTheGameWhileItSavesNeverLeavesAnUnreadableFile) {
    boot();
    const Cipher& cipher = *play->host().platform().cipher;
    Random random{7};
    int diamonds = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves until it is killed and so does not reach the test's code below. The
        // parent's amount does not change, so each child starts from the same state.
        while (child == 0) {
            game().addDiamonds(1);
            game().Save();
        }
        std::this_thread::sleep_for(std::chrono::microseconds{random.integer(500, 30'000)});
        // SIGKILL cannot be caught, so no clean-up runs. Waiting then makes sure that the child
        // has stopped writing before the file is read.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string text =
            cipher.decrypt(folder.read(kSave), options.settings.saveKey, options.settings.saveIv);
        // A half-written file would fail to decipher or to parse by here. The sum merely shows
        // that some child did save.
        diamonds += Json::parse(text).at("diamonds").get<int>();
    }
    EXPECT_GT(diamonds, 0) << "no child got as far as saving";
}

}  // namespace
}  // namespace zorbel
