#pragma once

#include "host/desktop/sdl_handles.h"

/// Textures are made and changed only through these, which are safe to call in the middle of a frame.
namespace zorbel {

/// A smoothly scaled ARGB texture whose pixels are not set yet; null if it cannot be made.
SdlPtr<SDL_Texture> makeTexture(SDL_Renderer& renderer, int width, int height);
/// A smoothly scaled copy of an image; null if it cannot be made.
SdlPtr<SDL_Texture> makeTexture(SDL_Renderer& renderer, SDL_Surface& image);
/// Sets a part of an ARGB texture from tightly packed rows.
void fillTexture(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& part, const Uint32* pixels);

}  // namespace zorbel
