#include "host/desktop/sdl_textures.h"

namespace zorbel {
namespace {

/// When it runs without shaders, SDL's OpenGL renderer switches texturing off while it works on a texture,
/// and does not notice. A plain triangle of no size has it switch texturing off knowingly first.
void stopTexturing(SDL_Renderer& renderer) {
    constexpr SDL_Vertex kNothing[3]{};
    SDL_RenderGeometry(&renderer, nullptr, kNothing, 3, nullptr, 0);
    SDL_RenderFlush(&renderer);
}

SdlPtr<SDL_Texture> smooth(SDL_Texture* texture) {
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return SdlPtr<SDL_Texture>{texture};
}

}  // namespace

SdlPtr<SDL_Texture> makeTexture(SDL_Renderer& renderer, int width, int height) {
    stopTexturing(renderer);
    return smooth(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
}

SdlPtr<SDL_Texture> makeTexture(SDL_Renderer& renderer, SDL_Surface& image) {
    stopTexturing(renderer);
    return smooth(SDL_CreateTextureFromSurface(&renderer, &image));
}

void fillTexture(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& part, const Uint32* pixels) {
    stopTexturing(renderer);
    SDL_UpdateTexture(&texture, &part, pixels, part.w * static_cast<int>(sizeof *pixels));
}

}  // namespace zorbel
