#include "host/desktop/warm_up.h"

#include <array>

#include "host/desktop/sdl_textures.h"

namespace zorbel {
namespace {

constexpr std::array kBlendModes{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
/// It matters to a driver which sides of a texture are powers of two. The empty one stands for no texture.
constexpr std::array<SDL_Point, 5> kTextureSizes{{{0, 0}, {4, 4}, {3, 3}, {4, 3}, {3, 4}}};

constexpr SDL_Color kGrey{128, 128, 128, 128};
constexpr std::array<SDL_Vertex, 3> kSpeck{
    {{{0, 0}, kGrey, {0, 0}}, {{2, 0}, kGrey, {1, 0}}, {{0, 2}, kGrey, {0, 1}}}};

}  // namespace

void WarmUp::step() {
    if (frames_ > kBlendModes.size() * kTextureSizes.size()) return;
    if (frames_++ == 0) return;  // the first picture is not kept waiting

    const SDL_BlendMode mode = kBlendModes[frames_ % kBlendModes.size()];
    const SDL_Point size = kTextureSizes[frames_ / kBlendModes.size() % kTextureSizes.size()];
    const SdlPtr<SDL_Texture> texture = size.x > 0 ? makeTexture(renderer_, size.x, size.y) : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture.get(), mode);
    SDL_SetRenderDrawBlendMode(&renderer_, mode);
    SDL_RenderGeometry(&renderer_, texture.get(), kSpeck.data(), kSpeck.size(), nullptr, 0);
}

}  // namespace zorbel
