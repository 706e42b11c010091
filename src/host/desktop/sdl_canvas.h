#pragma once

#include <vector>

#include "host/desktop/glyph_atlas.h"
#include "host/desktop/picture_cache.h"
#include "host/desktop/warm_up.h"
#include "platform/canvas.h"

namespace zorbel {

/// Draws the logical screen on an SDL renderer, as large as fits its output, and centred.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, Vec2 logicalSize, Log& log);

    /// The logical pixel at a fraction of the renderer's output, measured from its top-left.
    Vec2 toLogical(Vec2 fraction) const;

    float pixelRatio() const override { return ratio_; }
    void clear(Color color) override;
    void setClip(std::optional<Rect> clip) override;
    void drawTriangles(Texture texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void submit() override;
    Texture picture(std::string_view name, float width) override;
    Vec2 pictureSize(std::string_view name) override { return pictures_.size(name); }
    Glyph glyph(Font font, char character, int pixels) override;
    Glyph glyphNear(Font font, char character, int pixels) override;
    float advance(Font font, char character) override { return glyphs_.advance(font, character); }
    bool preparePicture(std::string_view name, float width) override;
    bool prepareGlyph(Font font, char character, int pixels) override;
    void beginScene() override { pictures_.beginScene(); }

private:
    void fitOutput();
    Vec2 toReal(Vec2 logical) const;
    Texture handleOf(SDL_Texture* texture);
    Glyph withHandle(const GlyphAtlas::Placed& placed);
    /// Does `work` if the frame has time left for preparing, and counts the time it takes.
    template <class Work>
    bool prepare(Work work);
    SDL_Vertex convert(const Vertex& vertex) const;
    /// The real pixels the bounding box of these covers on the output; enough to tell a large drawing from a
    /// small one.
    float pixelsCovered(std::span<const SDL_Vertex> vertices) const;

    SDL_Renderer& renderer_;
    bool software_;
    /// The driver's own call that starts it drawing what it has been given; null if it draws at once.
    void (*startDriver_)() = nullptr;
    Vec2 logicalSize_;
    Vec2 outputSize_;
    /// The real pixels left blank on the left and at the top.
    Vec2 margin_;
    float ratio_ = 1;
    SDL_Rect clip_{};
    PictureCache pictures_;
    GlyphAtlas glyphs_;
    WarmUp warmUp_{renderer_};
    /// The textures used in this frame; a Texture is a position in it.
    std::vector<SDL_Texture*> textures_{nullptr};
    std::vector<SDL_Vertex> vertices_;
    long frames_ = 0;
    /// How many more pixels may be drawn before the driver is started; zero once it has been.
    float pixelsBeforeStart_ = 0;
    /// The time spent preparing in this frame, in performance counter ticks.
    Uint64 preparing_ = 0;
};

}  // namespace zorbel
