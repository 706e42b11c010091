#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "host/desktop/sdl_handles.h"
#include "platform/geometry.h"

namespace zorbel {

class Log;

/// The game's pictures as textures, each made when it is first needed. A picture is a drawing,
/// sprites/<name>.svg, or a baked image, textures/<name>.bmp.
class PictureCache {
public:
    PictureCache(SDL_Renderer& renderer, Log& log) : renderer_(renderer), log_(log) {}

    /// The size the picture declares; zero if there is none.
    Vec2 size(std::string_view name) { return entry(name).size; }
    /// A texture good for showing the picture `width` real pixels wide; null if there is none.
    SDL_Texture* texture(std::string_view name, float width);
    /// Sets how many real pixels one pixel of a drawing's declared size is rendered with, at most.
    void setDrawingScale(float scale);
    /// Call it once a frame, while no texture is in use.
    void beginFrame() { ++frame_; }
    /// Call it before the first frame of another scene, whose pictures are seldom those of the scene before:
    /// what the new one has not shown goes first, and not only once it has gone unseen for a while.
    void beginScene() { sceneBegan_ = frame_ + 1; }
    /// What the textures hold together.
    std::size_t bytes() const { return bytes_; }

private:
    /// A drawing is rendered at its full size, a half, a quarter or an eighth, so it is never shrunk much.
    static constexpr std::size_t kLevels = 4;

    struct Entry {
        Vec2 size;
        /// A drawing's source; empty for a baked image.
        std::string svg;
        std::array<SdlPtr<SDL_Texture>, kLevels> levels;
        std::size_t bytes = 0;
        long lastShown = 0;
    };

    Entry& entry(std::string_view name);
    Entry load(std::string_view name);
    /// Frees the pictures that have gone unseen the longest, until there is room for so many more bytes or
    /// the rest have shown in this scene, and of late. Most serve only the menu or a few levels.
    void makeRoom(std::size_t bytes);
    SdlPtr<SDL_Texture> upload(Entry& picture, SDL_Surface* image);

    SDL_Renderer& renderer_;
    Log& log_;
    float drawingScale_ = 1;
    long frame_ = 0;
    /// The first frame of this scene.
    long sceneBegan_ = 0;
    std::size_t bytes_ = 0;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace zorbel
