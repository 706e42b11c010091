#pragma once

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "host/desktop/sdl_handles.h"
#include "platform/canvas.h"

namespace zorbel {

/// The game's font, rendered a character at a time, as needed, into small textures. A page that no longer
/// shows is written over, and another is added when all do, so no glyph is ever left out.
class GlyphAtlas {
public:
    /// Throws if the font cannot be opened.
    explicit GlyphAtlas(SDL_Renderer& renderer);
    ~GlyphAtlas();

    /// A glyph, whose texture member is left for the canvas to fill in, and its page; null for a blank.
    struct Placed {
        Glyph glyph;
        SDL_Texture* page = nullptr;
        /// Its pixels are on its page.
        bool uploaded = true;
    };

    /// The glyph of this size. Its pixels go up before the next drawing with a page.
    const Placed& glyph(Font font, char character, int pixels);
    /// A glyph of a size near this one whose pixels are up already, its box scaled to this size; the glyph of
    /// this size itself goes up with the next frame. Only when there is no such glyph is it the one of this
    /// size, as from glyph().
    Placed glyphNear(Font font, char character, int pixels);
    /// Renders the glyph of this size for the next frame.
    void prepare(Font font, char character, int pixels) { rendered(font, character, pixels); }
    float advance(Font font, char character);

    /// Call it once a frame, while no page is in use.
    void beginFrame() { ++frame_; }
    /// Copies the glyphs that glyph() has given out since the last upload to their pages, with any others
    /// rendered since. Call it before drawing with a page.
    ///
    /// Changing a texture makes a graphics driver first finish the drawing that uses it, which a software one
    /// does at a cost of a millisecond or more. A text's new glyphs thus go up together, as it is drawn, and
    /// those of texts on their way to another size wait for the next frame.
    void uploadAskedFor();
    /// Copies every glyph rendered since the last upload to its page. Call it while no page is in use.
    void uploadPending();

private:
    static constexpr int kSide = 512;
    static constexpr int kCharacters = 128;

    struct Face {
        TTF_Font* font = nullptr;
        /// Measured when first asked for.
        std::array<float, kCharacters> advances{};
    };

    struct Page {
        SdlPtr<SDL_Texture> texture;
        long lastShown = 0;
    };

    /// A glyph's pixels on their way to a page.
    struct Upload {
        int key;
        SDL_Texture* page;
        SDL_Rect slot;
        std::vector<Uint32> pixels;
    };

    static int keyOf(Font font, char character, int pixels);
    /// The glyph of this size, rendered if it is new, its page kept for this frame.
    const Placed& rendered(Font font, char character, int pixels);
    Placed render(TTF_Font* font, char character, int pixels, int key);
    struct Near {
        const Placed* placed = nullptr;
        int pixels = 0;
    };
    /// The glyph of the size nearest this one, within half of it, whose pixels are up.
    Near uploadedNear(Font font, char character, int pixels) const;
    void markShown(const SDL_Texture* page);
    /// Finds a free place on the open page, or else on another, which it opens.
    SDL_Rect reserve(int width, int height);
    void turnPage();

    SDL_Renderer& renderer_;
    std::array<Face, 2> faces_;
    std::unordered_map<int, Placed> glyphs_;
    /// The last is the open one.
    std::vector<Page> pages_;
    std::vector<Upload> pending_;
    /// A glyph given out by glyph() is among those pending.
    bool askedFor_ = false;
    long frame_ = 0;
    /// Glyphs are packed in shelves; this is the next free place and the height of its shelf.
    SDL_Point cursor_{0, 0};
    int shelfHeight_ = 0;
};

}  // namespace zorbel
