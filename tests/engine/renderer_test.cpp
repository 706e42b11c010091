#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "harness/temp_folder.h"
#include "host/headless/headless_host.h"

namespace zorbel {
namespace {

using Steps = std::vector<std::string>;

/// Notes the soft layer and each drawing, by the name its drawable gives in the red of its colour.
class NotingCanvas final : public Canvas {
public:
    Steps steps;

    float pixelRatio() const override { return 1; }
    void clear(Color) override { steps.clear(); }
    void setClip(std::optional<Rect>) override {}
    void drawTriangles(Texture, Blend, std::span<const Vertex> vertices, std::span<const int>) override {
        steps.push_back(names.at(static_cast<std::size_t>(vertices.front().color.r * 10)));
    }
    void beginSoftLayer() override { steps.emplace_back("{"); }
    void endSoftLayer() override { steps.emplace_back("}"); }
    Texture picture(std::string_view, float) override { return Texture::None; }
    Vec2 pictureSize(std::string_view) override { return {}; }
    Glyph glyph(Font, char, int) override { return {}; }
    float advance(Font, char) override { return 0; }

    static constexpr std::array<const char*, 5> names{"sky", "veil", "stars", "gas", "ripple"};
};

/// Draws one triangle that carries its name.
class Mark final : public Drawable {
public:
    Mark(std::string_view name, Blend blending, bool isSoft) : name_(name) {
        blend = blending;
        soft = isSoft;
    }

    void draw(Painter& painter, const Affine&) const override {
        const auto index = std::ranges::find(NotingCanvas::names, name_) - NotingCanvas::names.begin();
        const Color tag{(static_cast<float>(index) + 0.5f) / 10, 0, 0, 1};
        const std::array<Vertex, 3> corner{{{{0, 0}, tag, {}}, {{1, 0}, tag, {}}, {{0, 1}, tag, {}}}};
        painter.canvas().drawTriangles(Texture::None, blend, corner, {});
    }

private:
    std::string name_;
};

struct Placed {
    const char* name;
    Blend blend;
    bool soft;
};

TEST(Renderer, DrawsTheSoftBottomOfTheSceneApartAndLetsOnlyLightMoveAcrossIt) {
    constexpr Blend kAdd = Blend::Add, kCover = Blend::Cover;
    const std::vector<std::pair<std::vector<Placed>, Steps>> cases{
        // Stars between soft pictures come after them; what follows the last soft one keeps its place.
        {{{"veil", kCover, true}, {"stars", kAdd, false}, {"gas", kAdd, true}, {"ripple", kAdd, false}},
         {"{", "veil", "gas", "}", "stars", "ripple"}},
        // A sharp picture that covers ends the soft layer.
        {{{"veil", kCover, true}, {"ripple", kCover, false}, {"gas", kAdd, true}},
         {"{", "veil", "}", "ripple", "gas"}},
        // A soft picture that covers stays above the light beneath it.
        {{{"stars", kAdd, false}, {"veil", kCover, true}, {"gas", kAdd, true}}, {"stars", "veil", "gas"}},
        // Without soft pictures there is no soft layer.
        {{{"sky", kCover, false}, {"stars", kAdd, false}}, {"sky", "stars"}},
    };

    for (const auto& [placed, expected] : cases) {
        TempFolder folder;
        HeadlessHost host{{.dataDir = folder.path()}, false};
        NotingCanvas canvas;
        host.platform().canvas = &canvas;
        Engine engine{host.platform(), 1};
        World& world = engine.world();
        world.registerScene("test", [&](World& w) {
            w.addNode("camera").add<Camera>();
            for (int i = 0; i < std::ssize(placed); ++i) {
                auto& mark =
                    w.addNode(placed[i].name).add<Mark>(placed[i].name, placed[i].blend, placed[i].soft);
                mark.order = i;
            }
        });
        world.loadScene("test");
        world.endFrame();
        engine.frame(1.0f / 60, true);
        EXPECT_EQ(canvas.steps, expected) << placed.front().name << " " << placed.size();
    }
}

}  // namespace
}  // namespace zorbel
