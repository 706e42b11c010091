#pragma once

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "host/desktop/sdl_handles.h"
#include "platform/canvas.h"

namespace zorbel {

/// The game's font, rendered a character at a time, as needed, into one texture.
class GlyphAtlas {
public:
    /// Throws if the font cannot be opened.
    explicit GlyphAtlas(SDL_Renderer& renderer);
    ~GlyphAtlas();

    /// Its texture member is left for the canvas to fill in; a blank has an empty box.
    const Glyph& glyph(Font font, char character, int pixels);
    float advance(Font font, char character);
    SDL_Texture* texture() const { return texture_.get(); }

    /// Starts afresh if little room is left. Call it between frames, while nothing refers to the texture.
    void makeRoom();

private:
    static constexpr int kSide = 1024;
    static constexpr int kCharacters = 128;

    struct Face {
        TTF_Font* font = nullptr;
        /// Measured when first asked for.
        std::array<float, kCharacters> advances{};
    };

    Glyph render(TTF_Font* font, char character, int pixels);

    SdlPtr<SDL_Texture> texture_;
    std::array<Face, 2> faces_;
    std::unordered_map<int, Glyph> glyphs_;
    /// Glyphs are packed in shelves; this is the next free place and the height of its shelf.
    SDL_Point cursor_{0, 0};
    int shelfHeight_ = 0;
};

}  // namespace zorbel
