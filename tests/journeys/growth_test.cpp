#include <malloc.h>

#include "engine/physics/body.h"
#include "levels/level_catalogue.h"
#include "support/level_test.h"
#include "support/service_calls.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zorbel {
namespace {

// The slack is for buffers that reach a new peak, and for the blocks that the plain allocator holds back.
#ifdef __SANITIZE_ADDRESS__
constexpr long kSlackBytes = 8'000;
long heapBytes() {
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
}
#else
constexpr long kSlackBytes = 40'000;
long heapBytes() {
    return static_cast<long>(mallinfo2().uordblks + mallinfo2().hblkhd);
}
#endif

class Growth : public LevelTest {
protected:
    /// Plays a round to fill every cache and buffer, and then more, which must leave nothing behind.
    void expectNoGrowth(int rounds, const std::function<void()>& round) {
        const auto measure = [&] {
            // The headless host keeps these two for the tests.
            ServiceCalls{*play};
            play->host().logLines() = {};
            return std::pair{play->world().nodeCount(), heapBytes()};
        };
        round();
        const auto [nodes, bytes] = measure();
        for (int i = 0; i < rounds; ++i) round();
        const auto [nodesAfter, bytesAfter] = measure();
        EXPECT_LE(nodesAfter, nodes);
        EXPECT_LE(bytesAfter - bytes, kSlackBytes) << "from " << bytes;
        RecordProperty("growth",
                       fmt::format("{} to {} objects, {} to {} bytes", nodes, nodesAfter, bytes, bytesAfter));
    }
};

TEST_F(Growth, NoneOverTwoHundredLevelLoads) {
    startInMenu();
    play->frameSeconds = 0.1f;
    expectNoGrowth(2, [&] {
        for (const LevelEntry& entry : levelCatalogue()) {
            play->loadLevel(entry.key);
            play->step(3);
            launch();
            // Each is left in full swing, with its sounds playing and perhaps a mirror standing.
            bounceTowards({});
        }
        play->world().loadScene(scenes::kMainMenu);
        play->wait(20);
    });
}

TEST_F(Growth, NoneWithinALongLevel) {
    startInLevel(kFirstLevel);
    level().totalProgress = 1e6f;
    level().collisionMultFactor = 1;  // it never speeds up
    launch();
    expectNoGrowth(3, [&] {
        ASSERT_TRUE(bounce(100));
        ASSERT_FALSE(level().thereIsAPanelOnTheScreen());
        // A tap leaves a mirror of one point, which is taken back.
        const Vec2 velocity = std::exchange(zorbel().get<Body>().velocity, {});
        for (int taps = 0; taps < 20; ++taps) play->tap(play->toScreen(zorbelPosition() * -0.5f + 0.7f));
        play->wait(10);
        zorbel().get<Body>().velocity = velocity;
    });
}

TEST_F(Growth, NoneDuringALongStayInTheMenu) {
    startInMenu();
    play->frameSeconds = 0.1f;
    expectNoGrowth(20, [&] {
        for (const char* button :
             {"mainMenuModesBtn", "ModesButton1", "levelsHouseButton", "modesHouseBtn", "mainMenuShopButton",
              "ShopButton3", "shopHouseBtnScript", "GDPRButton", "playerAgePanelYesBtn", "iAgreeWithPrivacy",
              "graphicsButton", "graphicsButton"}) {
            ASSERT_TRUE(play->tapItem(button)) << button;
            play->wait(1);
        }
        play->wait(60);
    });
}

}  // namespace
}  // namespace zorbel
