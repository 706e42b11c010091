/*
 * Runs the bot's program in a shell and judges it by its exit status and printed lines: 0 for a
 * win, 1 for a miss, 2 for an unknown level.
 */
#include <gmock/gmock.h>

#include "harness/temp_folder.h"
#include "support/programs.h"

namespace zorbel {
namespace {

using testing::HasSubstr;

ShellResult runBot(const std::string& options) {
    return shell(TempFolder{}.path(), program("zorbel-bot") + " " + options);
}

TEST(BotProgram, PlaysALevelTheSameAloneAndAmongOthers) {
    const ShellResult alone = runBot("--seed 5 --level '0161 Mode01 Level61'");
    EXPECT_EQ(alone.status, 0);
    const std::string line = alone.output.substr(0, alone.output.find('\n'));
    EXPECT_THAT(line, testing::StartsWith("0161 Mode01 Level61    won"));
    // Level 61 is named second and shares the run with another, yet its line must match the lone
    // run's to the letter.
    EXPECT_THAT(runBot("--seed 5 --level 77 61 --jobs 2").output, HasSubstr("\n" + line + "\n2 of 2"));
}

TEST(BotProgram, FailsOnAMissAndOnAnUnknownLevel) {
    const ShellResult miss = runBot("--level 85 --handicap 5");
    EXPECT_EQ(miss.status, 1);
    EXPECT_THAT(miss.output, HasSubstr("MISS  tries 20"));
    EXPECT_EQ(runBot("--level '0201 Mode02 Level01'").status, 2);
}

}  // namespace
}  // namespace zorbel
