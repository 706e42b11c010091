#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/picture_cache.h"
#include "host/desktop/sdl_handles.h"
#include "platform/log.h"

namespace zorbel {
namespace {

struct Lines final : Log {
    void write(std::string_view line) override { written.emplace_back(line); }
    std::vector<std::string> written;
};

class Pictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface);
        ASSERT_TRUE(renderer);
        // Half the drawings' reference size leaves a quarter of the room, which four backdrops overfill.
        cache.setDrawingScale(0.5f);
    }

    /// Shows these pictures in a frame of their own.
    void frame(std::initializer_list<const char*> names) {
        cache.beginFrame();
        for (const char* name : names) ASSERT_NE(cache.texture(name, 100), nullptr) << name;
    }

    static std::size_t bytesOf(SDL_Texture* texture) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }

    std::size_t bytesOf(std::initializer_list<const char*> names) {
        std::size_t bytes = 0;
        for (const char* name : names) bytes += bytesOf(cache.texture(name, 100));
        return bytes;
    }

    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlPtr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    Lines log;
    PictureCache cache{*renderer, log};
};

TEST_F(Pictures, ThoseLongUnseenMakeRoomAndThoseInViewStay) {
    frame({"deep_space", "star_river"});
    for (int i = 0; i < 61; ++i) frame({"star_river"});

    // The new backdrop overfills the cache, which lets go of the one that has not shown for a second.
    frame({"star_river", "nebula_gas"});
    EXPECT_EQ(cache.bytes(), bytesOf({"star_river", "nebula_gas"}));

    // What shows now is kept even when it does not fit.
    frame({"star_river", "nebula_gas", "nebula_veil"});
    const std::size_t inView = bytesOf({"star_river", "nebula_gas", "nebula_veil"});
    EXPECT_EQ(cache.bytes(), inView);

    // A picture let go of comes back when it is wanted again, in place of those that went out of view.
    for (int i = 0; i < 61; ++i) frame({"nebula_veil"});
    frame({"nebula_veil", "deep_space"});
    EXPECT_EQ(cache.bytes(), bytesOf({"nebula_veil", "deep_space"}));
    EXPECT_TRUE(log.written.empty());
}

TEST_F(Pictures, ANewSceneMakesRoomWithWhatItDoesNotShowAtOnce) {
    frame({"deep_space", "star_river"});
    frame({"deep_space", "star_river"});
    cache.beginScene();
    // The pictures of the scene before go, those it shares with it stay, even over the budget.
    frame({"star_river", "nebula_gas"});
    EXPECT_EQ(cache.bytes(), bytesOf({"star_river", "nebula_gas"}));
    frame({"star_river", "nebula_gas", "nebula_veil", "deep_space"});
    EXPECT_EQ(cache.bytes(), bytesOf({"star_river", "nebula_gas", "nebula_veil", "deep_space"}));
}

}  // namespace
}  // namespace zorbel
