// zorbel-paint NAME FILE: paints one of the game's textures into a BMP file, which loads without decoding.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "paint/textures.h"

namespace zorbel::paint {
namespace {

struct Texture {
    std::string_view name;
    int width, height;
    vec4 (*colorAt)(vec2);
};

// A strip's width must be a whole number of frames that matches its painter: 6 for the rocks and 4
// for the falling ones. The sizes are even, so the exact middle falls between pixels; painters
// that divide by the distance from the middle rely on that.
constexpr Texture kTextures[] = {
    {"planet", 384, 384, planet},
    {"black_hole_clouds_1", 384, 384, innerAccretion},
    {"black_hole_clouds_2", 384, 384, outerAccretion},
    {"smoke", 128, 128, smoke},
    {"deep_space", 400, 520, deepSpace},
    {"star_river", 448, 584, starRiver},
    {"nebula_gas", 384, 502, nebulaGas},
    {"nebula_veil", 384, 502, nebulaVeil},
    {"nebula_cloud", 192, 192, nebulaCloud},
    {"rocks", 6 * 64, 64, rocks},
    {"falling_rocks", 4 * 192, 48, fallingRocks},
    {"belt_dust", 448, 584, beltDust},
    {"storm_dust", 256, 332, stormDust},
    {"warp_rays", 384, 384, warpRays},
    {"warp_aurora", 384, 384, warpAurora},
};

/// Its rows from the top, four bytes to a pixel. Each is rounded up or down by chance, so dim gradients show
/// no bands.
std::vector<Uint8> pixelsOf(const Texture& texture) {
    std::vector<Uint8> bytes;
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            const vec2 place = (vec2(x, y) + 0.5f) / vec2(texture.width, texture.height);
            // Rows count downwards but the painters' y points up, hence the flip. The half added
            // above aims at pixel centres, so neither coordinate reaches -1 or 1.
            const vec4 color = texture.colorAt({2 * place.x - 1, 1 - 2 * place.y});
            // The cast below drops the fraction, so a level of 10.3 becomes 11 in about 30% of
            // pixels and 10 in the others. Clamping comes after the addition, as a full 255 plus
            // the draw would not fit into a byte.
            const vec4 levels = glm::clamp(color * 255.0f + hash(x, y, 0), 0.0f, 255.0f);
            for (int channel = 0; channel < 4; ++channel)
                bytes.push_back(static_cast<Uint8>(levels[channel]));
        }
    }
    return bytes;
}

bool save(const Texture& texture, const char* file) {
    std::vector<Uint8> bytes = pixelsOf(texture);
    // The surface borrows these bytes without copying them, so the vector must live until the
    // surface is freed.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), texture.width, texture.height, 32,
                                                            texture.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = image && SDL_SaveBMP(image, file) == 0;
    SDL_FreeSurface(image);
    return saved;
}

}  // namespace
}  // namespace zorbel::paint

int main(int argc, char** argv) {
    using namespace zorbel::paint;
    // Exit code 2 means wrong arguments, and 1 means that the file could not be written.
    if (argc != 3) {
        std::fputs("Usage: zorbel-paint NAME FILE\n", stderr);
        return 2;
    }
    const auto* texture = std::ranges::find(kTextures, std::string_view{argv[1]}, &Texture::name);
    if (texture == std::end(kTextures)) {
        std::fprintf(stderr, "There is no texture called %s\n", argv[1]);
        return 2;
    }
    if (save(*texture, argv[2])) return 0;
    std::fprintf(stderr, "Cannot write %s: %s\n", argv[2], SDL_GetError());
    return 1;
}
