#include <algorithm>

#include "engine/render/line.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

using Launch = LevelTest;

TEST_F(Launch, TapsShowTheTextsRevealThePlayAreaAndLaunch) {
    startInLevel(levelKey(1, 2));
    const auto& frame = play->world().findComponents<Line>();
    const auto frameIsDrawn = [&] {
        return std::ranges::any_of(frame, [](const Line* line) { return line->points.size() == 6; });
    };
    EXPECT_EQ(game().lastLevelPlayed->levelName, levelKey(1, 2));

    for (const auto& intro : level().introText) {
        EXPECT_FALSE(frameIsDrawn());
        tapZorbel();
        play->wait(6);
        EXPECT_EQ(textOf("missionText"), intro.text);
    }
    EXPECT_TRUE(frameIsDrawn());
    EXPECT_FALSE(play->item("slowBtn")->interactable);
    drawMirror({-1, 1}, {1, 1});
    EXPECT_TRUE(mirror().empty());

    tapZorbel();
    play->wait(0.35f);
    EXPECT_EQ(zorbelVelocity(), Vec2{});
    play->wait(0.3f);
    EXPECT_NEAR(glm::length(zorbelVelocity()), static_cast<float>(level().speedAtLvlStart) / 15, 1e-3);
    EXPECT_EQ(textOf("missionText"), "");
    EXPECT_TRUE(play->item("slowBtn")->interactable);

    EXPECT_TRUE(bounce(3));
    EXPECT_EQ(game().thisLevelReflections, 3);
    EXPECT_TRUE(playUntilPanel());
}

}  // namespace
}  // namespace zorbel
