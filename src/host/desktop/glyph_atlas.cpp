/*
 * Renders characters once per font and pixel size, packs them on shelves in square textures, and
 * hands out where each one lies. A new glyph goes from render, which reserves a slot and queues
 * the pixels, to uploadPending, which sends queued neighbours up as one strip. Until then glyph
 * asks for an upload, while glyphNear prefers a scaled glyph of another size. Pages not shown
 * lately are reused and their glyphs forgotten, so both mark the page they use.
 */
#include "host/desktop/glyph_atlas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/desktop/asset_folder.h"
#include "host/desktop/sdl_textures.h"

namespace zorbel {
namespace {

constexpr std::array kFontFiles{"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"};
/// Advances are measured once, at a size large enough for rounding not to matter.
constexpr int kMeasuringSize = 1000;
/// White and transparent, so that filtering at a glyph's edge brings in no black.
constexpr Uint32 kBlank = 0x00FFFFFF;

// Anything outside printable ASCII, such as a newline or a byte of a UTF-8 sequence, becomes a
// question mark, so the result also serves as an index.
int printable(char character) {
    return character >= ' ' && character <= '~' ? character : '?';
}

Uint32 pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

/// The smallest rectangle that holds all the ink.
SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (pixelAt(surface, x, y) >> 24) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

}  // namespace

// A page comes first, so that pages_.back() exists whenever a glyph is rendered.
GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer) : renderer_(renderer) {
    turnPage();
    if (TTF_Init() != 0) failSdl("cannot draw text");

    for (std::size_t i = 0; i < faces_.size(); ++i) {
        Face& face = faces_[i];
        face.font = TTF_OpenFont((assetFolder() / "fonts" / kFontFiles[i]).c_str(), kMeasuringSize);
        if (!face.font) failSdl("cannot open the font");
        // Without hinting, shapes scale evenly, so advances measured at 1000 hold at small sizes.
        TTF_SetFontHinting(face.font, TTF_HINTING_NONE);
    }
}

GlyphAtlas::~GlyphAtlas() {
    for (const Face& face : faces_) TTF_CloseFont(face.font);
    TTF_Quit();
}

// The result is a fraction of the font size: 560 pixels at 1000 give 0.56, which is 11.2 pixels at
// size 20. Zero stands for not yet measured.
float GlyphAtlas::advance(Font font, char character) {
    Face& face = faces_[static_cast<std::size_t>(font)];
    float& known = face.advances[printable(character)];
    if (known == 0) {
        int pixels = 0;
        TTF_SetFontSize(face.font, kMeasuringSize);
        TTF_GlyphMetrics32(face.font, printable(character), nullptr, nullptr, nullptr, nullptr, &pixels);
        known = static_cast<float>(pixels) / kMeasuringSize;
    }
    return known;
}

int GlyphAtlas::keyOf(Font font, char character, int pixels) {
    return (pixels * 2 + static_cast<int>(font)) * kCharacters + printable(character);
}

const GlyphAtlas::Placed& GlyphAtlas::glyph(Font font, char character, int pixels) {
    const Placed& placed = rendered(font, character, pixels);
    askedFor_ = askedFor_ || !placed.uploaded;
    return placed;
}

GlyphAtlas::Placed GlyphAtlas::glyphNear(Font font, char character, int pixels) {
    const auto [near, nearPixels] =
        rendered(font, character, pixels).uploaded ? Near{} : uploadedNear(font, character, pixels);
    if (!near) return glyph(font, character, pixels);

    markShown(near->page);
    Placed standIn = *near;
    const float scale = static_cast<float>(pixels) / static_cast<float>(nearPixels);
    standIn.glyph.box = {standIn.glyph.box.origin * scale, standIn.glyph.box.size * scale};
    return standIn;
}

const GlyphAtlas::Placed& GlyphAtlas::rendered(Font font, char character, int pixels) {
    const int key = keyOf(font, character, pixels);
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = render(faces_[static_cast<int>(font)].font, character, pixels, key);
    // Its page is kept through the frame, which a glyph standing in for it needs as well: pending pixels
    // go up with the next frame.
    markShown(entry->second.page);
    return entry->second;
}

// Tries the closest sizes first, the larger before the smaller: for 20 these are 21, 19, 22, 18
// and so on to 30 and 10.
GlyphAtlas::Near GlyphAtlas::uploadedNear(Font font, char character, int pixels) const {
    for (int distance = 1; distance <= pixels / 2; ++distance) {
        for (const int size : {pixels + distance, pixels - distance}) {
            const auto found = glyphs_.find(keyOf(font, character, size));
            if (found != glyphs_.end() && found->second.uploaded) return {&found->second, size};
        }
    }
    return {};
}

void GlyphAtlas::markShown(const SDL_Texture* page) {
    for (Page& each : pages_) {
        if (each.texture.get() == page) each.lastShown = frame_;
    }
}

void GlyphAtlas::uploadAskedFor() {
    if (askedFor_) uploadPending();
}

void GlyphAtlas::uploadPending() {
    // Glyphs rendered one after another lie side by side on a shelf, and go up together: a change to a
    // texture costs far more than its pixels. Below the shorter of them, the strip holds nothing of others'.
    for (auto run = pending_.begin(); run != pending_.end();) {
        auto end = std::next(run);
        SDL_Rect strip = run->slot;
        for (; end != pending_.end() && end->page == run->page && end->slot.y == strip.y &&
               end->slot.x == strip.x + strip.w;
             ++end) {
            strip.w += end->slot.w;
            strip.h = std::max(strip.h, end->slot.h);
        }
        std::vector<Uint32> pixels(static_cast<std::size_t>(strip.w * strip.h), kBlank);
        for (; run != end; ++run) {
            for (int y = 0; y < run->slot.h; ++y) {
                std::ranges::copy_n(run->pixels.begin() + y * run->slot.w, run->slot.w,
                                    pixels.begin() + y * strip.w + run->slot.x - strip.x);
            }
            if (const auto placed = glyphs_.find(run->key); placed != glyphs_.end())
                placed->second.uploaded = true;
        }
        fillTexture(renderer_, *std::prev(end)->page, strip, pixels.data());
    }
    pending_.clear();
    askedFor_ = false;
}

void GlyphAtlas::turnPage() {
    cursor_ = {0, 0};
    shelfHeight_ = 0;
    // In frame 10 a page last shown in frame 8 can be reused, but one from frame 9 cannot.
    const auto idle =
        std::ranges::find_if(pages_, [&](const Page& page) { return page.lastShown < frame_ - 1; });
    if (idle != pages_.end()) {
        std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.page == idle->texture.get(); });
        // Slots are cut from the last page, so the reused one moves there. Its glyphs are erased
        // first, since idle may point at another page afterwards.
        std::rotate(idle, idle + 1, pages_.end());
        return;
    }
    pages_.push_back({makeTexture(renderer_, kSide, kSide)});
    if (!pages_.back().texture) failSdl("cannot make a texture");
}

// A slot too wide for the shelf starts a new one below: with the cursor at (kSide - 10, 40) and a
// shelf 22 high, a slot 12 wide lands at (0, 62).
SDL_Rect GlyphAtlas::reserve(int width, int height) {
    if (cursor_.x + width > kSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + height > kSide) turnPage();
    shelfHeight_ = std::max(shelfHeight_, height);
    return {std::exchange(cursor_.x, cursor_.x + width), cursor_.y, width, height};
}

GlyphAtlas::Placed GlyphAtlas::render(TTF_Font* font, char character, int pixels, int key) {
    TTF_SetFontSize(font, pixels);
    const SdlPtr<SDL_Surface> surface{
        TTF_RenderGlyph32_Blended(font, printable(character), {255, 255, 255, 255})};
    const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
    if (SDL_RectEmpty(&ink)) return {};

    // A blank border keeps neighbours from bleeding in when the glyph is scaled.
    const SDL_Rect slot = reserve(ink.w + 2, ink.h + 2);
    // This is read after reserve, which may have turned the page.
    SDL_Texture* page = pages_.back().texture.get();

    std::vector<Uint32> image(static_cast<std::size_t>(slot.w * slot.h), kBlank);
    // The blank pixel is already white, so combining the two leaves the colour white and takes the
    // alpha from the ink.
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x)
            image[(y + 1) * slot.w + x + 1] |= pixelAt(*surface, ink.x + x, ink.y + y);
    }
    pending_.push_back({key, page, slot, std::move(image)});

    // The box is measured upwards from the baseline and includes the border. With an ascent of 20
    // and ink 14 high starting at row 6, its bottom is 20 - 6 - 14 - 1 = -1, so the ink itself
    // stands on the baseline.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, printable(character), &left, nullptr, nullptr, &top, nullptr);
    // The surface begins at the pen and at the font's ascent, unless the glyph reaches beyond them.
    const Vec2 origin{std::min(left, 0) + ink.x - 1, std::max(top, TTF_FontAscent(font)) - ink.y - ink.h - 1};
    const Vec2 corner{slot.x, slot.y}, size{slot.w, slot.h};
    return {{.box = {origin, size},
             .uvTopLeft = corner / float{kSide},
             .uvBottomRight = (corner + size) / float{kSide}},
            page,
            false};
}

}  // namespace zorbel
