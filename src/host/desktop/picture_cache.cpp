#include "host/desktop/picture_cache.h"

#include <SDL_image.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "host/desktop/asset_folder.h"
#include "host/desktop/sdl_textures.h"
#include "platform/log.h"

namespace zorbel {
namespace {

/// Past this many bytes of textures at the drawings' reference size, a quarter of it at half that size, the
/// pictures that have not shown for a while are let go of. A busy scene may hold more: what shows stays.
constexpr double kFullCache = 8 << 20;
/// A picture that has shown in the last so many frames stays. The interface makes its pictures ahead twice as
/// often, so none that is about to show is dropped.
constexpr long kFramesKept = 60;

/// The value of the first attribute with this name, which is the root element's.
float numberAttribute(std::string_view svg, std::string_view name) {
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t position = svg.find(opening);
    float value = 0;
    if (position != std::string_view::npos)
        std::from_chars(&svg[position] + opening.size(), svg.data() + svg.size(), value);
    return value;
}

}  // namespace

SDL_Texture* PictureCache::texture(std::string_view name, float width) {
    Entry& picture = entry(name);
    picture.lastShown = frame_;
    if (picture.svg.empty()) return picture.levels[0].get();

    Vec2 pixels = picture.size * drawingScale_;
    std::size_t level = 0;
    for (; level + 1 < kLevels && pixels.x / 2 >= width; ++level) pixels /= 2;

    if (!picture.levels[level]) {
        SDL_RWops* source = SDL_RWFromConstMem(picture.svg.data(), static_cast<int>(picture.svg.size()));
        picture.levels[level] =
            upload(picture, IMG_LoadSizedSVG_RW(source, static_cast<int>(std::ceil(pixels.x)), 0));
        SDL_RWclose(source);
    }
    return picture.levels[level].get();
}

void PictureCache::setDrawingScale(float scale) {
    if (scale == std::exchange(drawingScale_, scale)) return;
    std::erase_if(entries_, [this](const auto& named) {
        const Entry& picture = named.second;
        if (picture.svg.empty()) return false;
        bytes_ -= picture.bytes;
        return true;
    });
}

PictureCache::Entry& PictureCache::entry(std::string_view name) {
    const auto known = entries_.find(name);
    return known != entries_.end() ? known->second : entries_.emplace(name, load(name)).first->second;
}

PictureCache::Entry PictureCache::load(std::string_view name) {
    Entry picture{.lastShown = frame_};
    if (name.empty()) return picture;

    if (std::ifstream file{assetFolder() / "sprites" / fmt::format("{}.svg", name)}) {
        picture.svg = (std::ostringstream{} << file.rdbuf()).str();
        picture.size = {numberAttribute(picture.svg, "width"), numberAttribute(picture.svg, "height")};
    } else if (SDL_Surface* image =
                   SDL_LoadBMP((assetFolder() / "textures" / fmt::format("{}.bmp", name)).c_str())) {
        picture.size = {image->w, image->h};
        picture.levels[0] = upload(picture, image);
    }
    if (picture.size.x > 0 && picture.size.y > 0) return picture;
    log_.line("The picture \"{}\" is missing", name);
    return {};
}

void PictureCache::makeRoom(std::size_t bytes) {
    const double room = kFullCache * drawingScale_ * drawingScale_;
    while (static_cast<double>(bytes_ + bytes) > room) {
        auto idlest = entries_.end();
        for (auto named = entries_.begin(); named != entries_.end(); ++named) {
            const Entry& held = named->second;
            if (held.bytes > 0 && (idlest == entries_.end() || held.lastShown < idlest->second.lastShown))
                idlest = named;
        }
        if (idlest == entries_.end()) return;
        const long lastShown = idlest->second.lastShown;
        if (lastShown >= sceneBegan_ && lastShown >= frame_ - kFramesKept) return;
        bytes_ -= idlest->second.bytes;
        entries_.erase(idlest);
    }
}

SdlPtr<SDL_Texture> PictureCache::upload(Entry& picture, SDL_Surface* image) {
    const SdlPtr<SDL_Surface> surface{image};
    if (!surface) return nullptr;
    const auto bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    makeRoom(bytes);
    SdlPtr<SDL_Texture> texture = makeTexture(renderer_, *surface);
    if (texture) {
        picture.bytes += bytes;
        bytes_ += bytes;
    }
    return texture;
}

}  // namespace zorbel
