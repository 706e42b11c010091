/*
 * Runs whole engine frames on a headless host with a canvas that records calls instead of drawing.
 * One canvas notes the order of drawings and hand-overs; the other notes what is drawn and what is
 * prepared ahead, on a budget per frame. `CanvasStage` ties a canvas to an engine and loads a
 * small scene, after which a test runs frames and reads the canvas. The canvas is owned by the
 * test and must outlive the stage.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "harness/temp_folder.h"
#include "host/headless/headless_host.h"
#include "scenes/widgets.h"

namespace zorbel {
namespace {

using Steps = std::vector<std::string>;

/// An engine on the headless host that draws on `canvas`, in a scene of a camera and what `build` adds.
class CanvasStage {
public:
    CanvasStage(Canvas& canvas, const std::function<void(World&)>& build) : engine_{drawingOn(canvas), 1} {
        World& world = engine_.world();
        // `build` is copied into the scene, because the scene can be loaded again long after the
        // constructor's argument is gone.
        world.registerScene("test", [build](World& w) {
            w.addNode("camera").add<Camera>();
            build(w);
        });
        world.loadScene("test");
        // A scene asked for is put in place when a frame ends. Ending one here builds it before
        // the first call of `frame`.
        world.endFrame();
    }

    void frame() { engine_.frame(1.0f / 60, true); }
    World& world() { return engine_.world(); }

private:
    Platform& drawingOn(Canvas& canvas) {
        host_.platform().canvas = &canvas;
        return host_.platform();
    }

    // The order of these members matters: the host is given the folder's path, and the engine
    // takes the host's platform, with the canvas already set on it, so each must exist before the
    // next.
    TempFolder folder_;
    HeadlessHost host_{{.dataDir = folder_.path()}, false};
    Engine engine_;
};

/// Notes each drawing, by the name its drawable gives in the red of its colour, and each time the drawings so
/// far are handed to the driver.
class NotingCanvas final : public Canvas {
public:
    Steps steps;

    float pixelRatio() const override { return 1; }
    // A frame begins with a clear, so `steps` holds the latest frame alone.
    void clear(Color) override { steps.clear(); }
    void setClip(std::optional<Rect>) override {}
    void drawTriangles(Texture, Blend, std::span<const Vertex> vertices, std::span<const int>) override {
        steps.push_back(names.at(static_cast<std::size_t>(vertices.front().color.r * 10)));
    }
    void submit() override { steps.emplace_back("|"); }
    void beginScene() override { ++scenes; }
    int scenes = 0;
    Texture picture(std::string_view, float) override { return Texture::None; }
    Vec2 pictureSize(std::string_view) override { return {}; }
    Glyph glyph(Font, char, int) override { return {}; }
    float advance(Font, char) override { return 0; }

    static constexpr std::array<const char*, 4> names{"sky", "stars", "rock", "badge"};
};

/// Draws one triangle that carries its name.
class Mark final : public Drawable {
public:
    Mark(std::string_view name, int onLayer) : name_(name) { layer = onLayer; }

    void draw(Painter& painter, const Affine&) const override {
        const auto index = std::ranges::find(NotingCanvas::names, name_) - NotingCanvas::names.begin();
        // The half keeps the number clear of rounding when the canvas turns it back into an index:
        // "rock" has index 2 and is tagged 0.25, and 0.25 * 10 = 2.5 is cut to 2.
        const Color tag{(static_cast<float>(index) + 0.5f) / 10, 0, 0, 1};
        const std::array<Vertex, 3> corner{{{{0, 0}, tag, {}}, {{1, 0}, tag, {}}, {{0, 1}, tag, {}}}};
        painter.canvas().drawTriangles(Texture::None, blend, corner, {});
    }

private:
    std::string name_;
};

TEST(Renderer, HandsTheWorldToTheDriverBeforeTheInterfaceAndTheWholeFrameAtItsEnd) {
    NotingCanvas canvas;
    CanvasStage stage{canvas, [](World& w) {
                          // Made out of order: they are drawn by layer.
                          w.addNode("badge").add<Mark>("badge", kInterfaceLayer + 1);
                          w.addNode("rock").add<Mark>("rock", 0);
                          w.addNode("sky").add<Mark>("sky", -10);
                          w.addNode("stars").add<Mark>("stars", -5);
                      }};
    stage.frame();
    // The first hand-over falls between "rock" on layer 0 and "badge" above the interface layer,
    // the second after everything.
    EXPECT_EQ(canvas.steps, (Steps{"sky", "stars", "rock", "|", "badge", "|"}));
}

TEST(Renderer, TellsTheCanvasOfEachNewSceneBeforeItsFirstFrameAScenePlayedAgainIncluded) {
    NotingCanvas canvas;
    CanvasStage stage{canvas, [](World& w) { w.addNode("sky").add<Mark>("sky", -10); }};
    stage.frame();
    stage.frame();
    EXPECT_EQ(canvas.scenes, 1);
    stage.world().loadScene("test");
    stage.frame();
    EXPECT_EQ(canvas.scenes, 1) << "the scene is replaced at the end of the frame";
    stage.frame();
    EXPECT_EQ(canvas.scenes, 2);
}

/// Notes what drawing asks for and what it is asked to prepare. It makes a few new things a frame, and finds
/// what it made at no cost.
class PreparingCanvas final : public Canvas {
public:
    using Asked = std::set<std::tuple<std::string, float, int>>;
    // A picture is noted as name, width and 0, a glyph as character, font and pixel size. Drawing
    // and preparing use the same form, so a thing prepared at a wrong size does not match.
    Asked drawn, prepared;
    int perFrame = 3;

    float pixelRatio() const override { return 0.5f; }
    // The budget is filled up again at the start of a frame.
    void clear(Color) override { left_ = perFrame; }
    void setClip(std::optional<Rect>) override {}
    void drawTriangles(Texture, Blend, std::span<const Vertex>, std::span<const int>) override {}
    Texture picture(std::string_view name, float width) override {
        drawn.emplace(name, width, 0);
        return Texture{1};
    }
    Vec2 pictureSize(std::string_view) override { return {200, 100}; }
    Glyph glyph(Font font, char character, int pixels) override {
        drawn.emplace(std::string{character}, static_cast<float>(font), pixels);
        return {.texture = Texture{1}};
    }
    float advance(Font, char) override { return 0.5f; }
    bool preparePicture(std::string_view name, float width) override {
        return take({std::string{name}, width, 0});
    }
    bool prepareGlyph(Font font, char character, int pixels) override {
        return take({std::string{character}, static_cast<float>(font), pixels});
    }

private:
    bool take(Asked::value_type asked) {
        // What is already made costs nothing and is granted even with the budget spent. Without
        // this the walk, which begins with known things, could not get past them in later frames.
        if (prepared.contains(asked)) return true;
        if (left_ <= 0) return false;
        --left_;
        prepared.insert(std::move(asked));
        return true;
    }

    int left_ = 0;
};

TEST(Renderer, PreparesWhatHiddenAndFadedElementsWillDrawAtTheSizesTheyDrawIt) {
    PreparingCanvas canvas;
    Ref<Node> panel, faded;
    CanvasStage stage{
        canvas, [&](World& w) {
            Node& ui = addCanvas(w, "ui");
            panel = addElement(ui, "panel");
            rectOf(*panel).place(align::kCenter, {}, {600, 400});
            rectOf(addImage(*panel, "icon", "menu_tick")).place(align::kTop, {0, -50}, {120, 80});
            rectOf(addText(*panel, "price", "Buy 42", {.size = 30, .font = Font::Bold}))
                .place(align::kBottom, {0, 40}, {400, 50});
            // Nested and scaled, as a list's row is.
            Node& row = addElement(*panel, "row");
            rectOf(row).place(align::kCenter, {}, {300, 100});
            // Together with the canvas's pixel ratio of 0.5 this makes the drawn size differ from
            // the laid-out one, so preparing has to follow the scales of the parents too.
            row.transform().localScale = Vec3{1.5f};
            addText(row, "label", "Owned");
            panel->setActive(false);
            faded = addElement(ui, "faded");
            addText(*faded, "hint", "Tap");
            faded->opacity = 0;
        }};

    // Three things a frame: the walk stops where the canvas refuses, and picks up in later frames.
    for (int i = 0; i < 12; ++i) stage.frame();
    // Nothing may be drawn yet, since one element is inactive and the other has an opacity of 0.
    EXPECT_THAT(canvas.drawn, testing::IsEmpty());

    panel->setActive(true);
    faded->opacity = 1;
    stage.frame();
    // "Buy 42" gives 6 characters with its space, "Owned" 5 and "Tap" 3. None repeats in the same
    // font and size, so the set drops none.
    ASSERT_EQ(canvas.drawn.size(), 15) << "the picture and the 14 characters of the texts";
    EXPECT_THAT(canvas.prepared, testing::IsSupersetOf(canvas.drawn));
}

}  // namespace
}  // namespace zorbel
