#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include "harness/temp_folder.h"

namespace zorbel {
namespace {

// For a long run, use zorbel-monkey.
TEST(Monkey, GetsDeepIntoTheGameAndBreaksNothing) {
    const TempFolder folder;
    Findings findings = runMonkey(1, 60'000, folder.path());
    ASSERT_EQ(findings.fault, "");

    // A monkey that is stuck at the door finds nothing, however long it plays.
    for (const char* event :
         {"scene firstIntroductoryScene", "scene secondIntroductoryScene", "scene mainMenu", "paid a level",
          "paid the gift", "undo", "pressed retryBtn", "looking for a way on"})
        EXPECT_GT(findings.events[event], 0) << event;
    EXPECT_GE(findings.levelsLaunched.size(), 30u);
}

}  // namespace
}  // namespace zorbel
