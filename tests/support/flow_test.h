#pragma once

#include "engine/ui/slider.h"
#include "services/ad_manager.h"
#include "support/level_test.h"

namespace zorbel {

/// A test of how a level ends, and of where its panels lead.
class FlowTest : public LevelTest {
protected:
    Slider& bar() { return play->world().find(tags::kProgressBar)->get<Slider>(); }
    /// Completes the level without playing it.
    void fillBar() {
        // A running stopwatch reports its own progress in every frame.
        if (level().progressEvent == progress::kSecond) level().totalProgress = 0.001f;
        bar().setValue(1);
        play->step();
    }
    /// Lets the run fail, and the panel settle.
    void lose() {
        ASSERT_TRUE(playUntilPanel());
        play->wait(0.5f);
    }
    /// The next failure of this level is the fifth in a row.
    void countFourFailures() { game().retryCount = {game().theLevel.substr(0, 5), 4}; }
    /// The next panel finds a video to offer.
    void waitForVideo() {
        ASSERT_TRUE(play->waitUntil([] { return AdManager::Instance->rewardVideoAdWasLoadedThisLvl; }));
    }

    /// Taps a button that must show.
    void press(std::string_view name) { ASSERT_TRUE(play->tapItem(name)) << name << " does not show"; }
    /// Taps a button that leaves the level, and plays until the scene has been replaced.
    void leaveBy(std::string_view name) {
        const Ref<LvlVarHolder> left = level();
        press(name);
        ASSERT_TRUE(play->waitUntil([&] { return !left; }, 5));
    }
};

}  // namespace zorbel
