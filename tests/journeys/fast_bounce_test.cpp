/*
 * Follows one announced fast bounce from the draw that causes it, through the flight it speeds up,
 * to the bounce that ends it. The test forces the random draw by setting its probability, and
 * measures speed as the excess over game().speed.
 */
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "play/fast_indicator.h"
#include "support/level_test.h"

namespace zorbel {
namespace {

using FastBounce = LevelTest;

TEST_F(FastBounce, IsAnnouncedAndLastsOneFlight) {
    launchLevel(firstLevelWhere([](const LevelConfig& c) { return c.randomFastMirror && c.bordersVisible; }));
    const auto& indicator = *play->world().findComponents<randomFastMirror>().front();
    const auto& sign = indicator.node().get<Sprite>();
    const auto& frame = indicator.screenFrame->get<Line>();
    const auto extraSpeed = [&] { return glm::length(zorbelVelocity()) * kUnitSpeed - game().speed; };

    // At 100 the first bounce is sure to announce a fast one, though it is not fast itself. Back
    // at 0, the next bounce cannot announce another, so the third must be normal again.
    level().randomFastMirrorProb = 100;
    ASSERT_TRUE(bounce());
    EXPECT_NEAR(extraSpeed(), 0, 0.01);
    level().randomFastMirrorProb = 0;
    play->wait(0.4f);
    EXPECT_GT(sign.color.a, 0.3f);
    EXPECT_TRUE(play->world().find(tags::kFastSound));

    const Vec2 ahead = normalized(zorbelVelocity()), middle = zorbelPosition() + ahead;
    drawMirror(middle - perpendicular(ahead), middle + perpendicular(ahead));
    EXPECT_EQ(play->world().find(tags::kMarker)->get<Sprite>().color, kFastGreen);
    ASSERT_TRUE(play->waitUntil([] { return game().thisLevelReflections == 2; }, 2));
    EXPECT_NEAR(extraSpeed(), level().randomFastMirrorIncrease, 0.01);

    ASSERT_TRUE(bounce());
    EXPECT_NEAR(extraSpeed(), 0, 0.01);
    EXPECT_EQ(sign.color.a, 0);

    ASSERT_TRUE(playUntilPanel());
    // Set by hand after the run has ended, to watch the frame change colour and return to white.
    level().nextBounceFast = true;
    play->wait(1);
    EXPECT_LT(frame.gradient.at(0).r, 0.1f);
    level().nextBounceFast = false;
    play->wait(1);
    EXPECT_EQ(frame.gradient.at(0), kWhite);
}

}  // namespace
}  // namespace zorbel
