/*
 * Holds the bot's eyes and finger to fixed limits while a real level runs: sight that lags,
 * touches that take time and miss, and aids left alone. `hammer` drives one finger against the
 * level and reads back from the world's input what the game received, so touches are judged by
 * what arrives and not by what was asked. Within a frame the finger moves first, then the level
 * steps, and then the input is read.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "body/eyes.h"
#include "body/finger.h"
#include "state/level_key.h"
#include "support/level_test.h"

namespace zorbel::bot {
namespace {

// The limits are spelt out here, so that loosening the bot's own fails these tests.
constexpr int kFramesIn100Ms = 6;
constexpr float kMostPixelsOff = 10;

class BotLimits : public LevelTest {
protected:
    /// One touch, as the game receives it.
    struct Touch {
        int framesUpBefore = 0;
        std::vector<Vec2> pixels;
    };

    /// Asks a finger for a stroke in every frame, free or not, and gives the touches that come of it.
    std::vector<Touch> hammer(const Stroke& stroke, int frames, std::uint64_t seed = 1) {
        Finger finger{*play, {}, seed};
        std::vector<Touch> touches;
        Touch touch;
        // Asking stops after `frames`, but the loop runs on until the finger is free, so that the
        // last stroke is played to its end.
        for (int frame = 0; frame < frames || !finger.isFree(); ++frame) {
            if (frame < frames) finger.start(stroke);
            finger.move();
            play->step();

            const InputState& input = play->world().input;
            // The finished touch is put away first, so that a frame up in the same step counts
            // toward the next one.
            if (input.released) touches.push_back(std::exchange(touch, {}));
            input.held ? touch.pixels.push_back(input.pointer) : void(++touch.framesUpBefore);
        }
        return touches;
    }
};

TEST_F(BotLimits, TheEyesShowEverything200MsLate) {
    launchLevel(kFirstLevel);
    Eyes eyes{*play, {}};
    std::vector<std::pair<Vec2, bool>> truth;
    for (int frame = 0; frame < 50; ++frame) {
        if (frame == 15) play->down(play->toScreen({-2, 2}));
        if (frame == 16) play->move(play->toScreen({-1, 2}));
        play->step();
        truth.emplace_back(zorbelPosition(), mirror().size() > 1);

        const Sight* sight = eyes.look();
        // Twice six frames: frame 12 is the first with a sight, and shows frame 0. Frame 49 shows
        // frame 37, well after the touch of frame 15.
        const int then = frame - 2 * kFramesIn100Ms;
        ASSERT_EQ(sight != nullptr, then >= 0) << frame;
        if (!sight) continue;
        EXPECT_EQ(std::pair(sight->zorbel, sight->mirrorStands), truth[then]) << frame;
    }
    EXPECT_TRUE(truth.back().second);
}

TEST_F(BotLimits, TheFingerTakesItsTimeAndMissesByUpToTenPixels) {
    startInLevel(kFirstLevel);
    for (const Stroke& stroke :
         {Stroke{{300, 500}}, Stroke{{300, 500}, {600, 550}}, Stroke{{300, 500}, {600, 550}, {300, 600}}}) {
        SCOPED_TRACE(stroke.size());
        const int legs = std::max(static_cast<int>(stroke.size()) - 1, 1);
        const std::vector<Touch> touches = hammer(stroke, 600);
        ASSERT_GT(touches.size(), 30u);

        std::vector<float> worst(stroke.size());
        for (const Touch& touch : touches) {
            // A leg takes six frames, and one more pixel ends the last: three points make two legs
            // and 13 pixels, with point i at pixel 6i.
            ASSERT_EQ(std::ssize(touch.pixels), legs * kFramesIn100Ms + 1);
            EXPECT_TRUE(&touch == &touches.front() || touch.framesUpBefore >= kFramesIn100Ms);
            for (std::size_t i = 0; i < stroke.size(); ++i)
                worst[i] = std::max(worst[i], glm::distance(touch.pixels[i * kFramesIn100Ms], stroke[i]));
        }
        // The worst miss must also exceed 9 pixels, so a finger that aims too well fails too.
        EXPECT_THAT(worst, testing::Each(testing::AllOf(testing::Gt(0.9f * kMostPixelsOff),
                                                        testing::Le(kMostPixelsOff))));
    }

    const auto landing = [&](std::uint64_t seed) { return hammer({{300, 500}}, 1, seed).at(0).pixels[0]; };
    EXPECT_EQ(landing(7), landing(7));
    EXPECT_NE(landing(7), landing(8));
}

TEST_F(BotLimits, TheFingerKeepsOffTheAids) {
    launchLevel(kFirstLevel);
    for (const char* name : {"slowBtn", "garbageBtn"})
        EXPECT_THAT(hammer({play->item(name)->rect.center()}, 1), testing::IsEmpty()) << name;
    EXPECT_EQ(hammer({play->item("pauseBtn")->rect.center()}, 1).size(), 1u);
}

}  // namespace
}  // namespace zorbel::bot
