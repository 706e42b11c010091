#pragma once

#include "support/level_test.h"

namespace zorbel {

/// A test that plays the introductions by touch.
class IntroTest : public LevelTest {
protected:
    void startInSecondIntro() {
        start();
        game().firstIntroSceneCompleted = true;
        start();
    }

    float zorbelScale() { return zorbel().transform().localScale.x; }

    // Each plays until something has happened, and is false if it does not.
    bool reaches(std::string_view scene) {
        return play->waitUntil([&] { return play->world().sceneName() == scene; });
    }
    bool launches() {
        return play->waitUntil([&] { return zorbelVelocity() != Vec2{}; }, 40);
    }
    bool offers(std::string_view button) {
        return play->waitUntil([&] { return play->item(button).has_value(); });
    }

    /// Taps a button once it is there and its panel has settled.
    void press(std::string_view button) {
        ASSERT_TRUE(offers(button)) << button;
        play->wait(0.6f);
        play->tapItem(button);
    }

    /// Bounces the second introduction's Zorbel to and fro across the middle.
    void reflect(int times) {
        for (int i = 0; i < times; ++i) {
            const int before = game().thisLevelReflections;
            play->waitUntil([&] { return glm::dot(zorbelPosition(), zorbelVelocity()) > 0; });
            aimMirror({});
            ASSERT_TRUE(play->waitUntil([&] { return game().thisLevelReflections > before; }, 2));
        }
    }
};

}  // namespace zorbel
