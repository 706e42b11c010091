#include "host/desktop/sdl_canvas.h"

#include <algorithm>
#include <utility>

#include "host/desktop/sdl_textures.h"
#include "host/desktop/software_triangles.h"

namespace zorbel {
namespace {

/// Drawings declare the size at which they are shown on a screen of this width.
constexpr float kDrawingReferenceWidth = 1080;
/// The soft layer has a pixel for each two by two of the output's.
constexpr float kSoftScale = 0.5f;
/// How long a frame may spend making things ahead of their showing; a small part of a frame.
constexpr double kPreparingSeconds = 0.0015;

Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, Vec2 logicalSize, Log& log)
    : renderer_(renderer),
      software_(isSoftware(renderer)),
      logicalSize_(logicalSize),
      pictures_(renderer, log),
      glyphs_(renderer) {
    fitOutput();
}

void SdlCanvas::fitOutput() {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    outputSize_ = {std::max(width, 1), std::max(height, 1)};
    ratio_ = std::min(outputSize_.x / logicalSize_.x, outputSize_.y / logicalSize_.y);
    margin_ = glm::floor((outputSize_ - logicalSize_ * ratio_) * 0.5f + 0.01f);
    // In eighths, so that dragging the window's edge does not redraw every picture at every pixel.
    pictures_.setDrawingScale(std::ceil(8 * ratio_ * logicalSize_.x / kDrawingReferenceWidth) / 8);
}

Vec2 SdlCanvas::toReal(Vec2 logical) const {
    return margin_ + Vec2{logical.x, logicalSize_.y - logical.y} * ratio_;
}

Vec2 SdlCanvas::toLogical(Vec2 fraction) const {
    const Vec2 fromTop = (fraction * outputSize_ - margin_) / ratio_;
    return {fromTop.x, logicalSize_.y - fromTop.y};
}

void SdlCanvas::clear(Color color) {
    fitOutput();
    glyphs_.beginFrame();
    pictures_.beginFrame();
    // Glyphs prepared in the last frame go up while no drawing uses their page.
    glyphs_.uploadPending();
    ++frames_;
    preparing_ = 0;
    textures_.resize(1);
    if (!software_) warmUp_.step();
    background_ = color;
    SDL_SetRenderDrawColor(&renderer_, toByte(color.r), toByte(color.g), toByte(color.b), 255);
    SDL_RenderClear(&renderer_);
    setClip(std::nullopt);
}

void SdlCanvas::beginSoftLayer() {
    const glm::ivec2 size = glm::ceil(outputSize_ * kSoftScale);
    glm::ivec2 made{};
    if (softLayer_) SDL_QueryTexture(softLayer_.get(), nullptr, nullptr, &made.x, &made.y);
    if (made != size)
        softLayer_ = SDL_RenderTargetSupported(&renderer_) ? makeTarget(renderer_, size.x, size.y) : nullptr;
    if (!softLayer_) return;

    drawInto(renderer_, softLayer_.get());
    inSoftLayer_ = true;
    softScale_ = kSoftScale;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, toByte(background_.r), toByte(background_.g), toByte(background_.b),
                           255);
    SDL_RenderClear(&renderer_);
}

void SdlCanvas::endSoftLayer() {
    if (!std::exchange(inSoftLayer_, false)) return;
    softScale_ = 1;
    drawInto(renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, &clip_);
    SDL_SetTextureBlendMode(softLayer_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, softLayer_.get(), nullptr, nullptr);
}

void SdlCanvas::setClip(std::optional<Rect> clip) {
    const Rect screen{{}, logicalSize_};
    const Rect area = clip.value_or(screen).intersection(screen);
    const glm::ivec2 topLeft = glm::round(toReal({area.left(), area.top()}));
    const glm::ivec2 bottomRight = glm::round(toReal({area.right(), area.bottom()}));
    clip_ = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (!inSoftLayer_) SDL_RenderSetClipRect(&renderer_, &clip_);
}

SDL_Vertex SdlCanvas::convert(const Vertex& vertex) const {
    const Vec2 position = toReal(vertex.position) * softScale_;
    const Vec2 uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
    const Color color = vertex.color;
    return {{position.x, position.y},
            {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)},
            {uv.x, uv.y}};
}

void SdlCanvas::drawTriangles(Texture handle, Blend blend, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    SDL_Texture* texture = textures_.at(static_cast<std::size_t>(handle));
    if (texture) glyphs_.uploadPending();
    const SDL_BlendMode mode = blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&renderer_, mode);

    vertices_.clear();
    for (const Vertex& vertex : vertices) vertices_.push_back(convert(vertex));
    if (software_ && texture) {
        vertices_ = trianglesForSoftware(vertices_, indices);
        indices = {};
    }
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

Texture SdlCanvas::handleOf(SDL_Texture* texture) {
    const auto position = std::ranges::find(textures_, texture) - textures_.begin();
    if (position == std::ssize(textures_)) textures_.push_back(texture);
    return static_cast<Texture>(position);
}

Texture SdlCanvas::picture(std::string_view name, float width) {
    return handleOf(pictures_.texture(name, width * ratio_));
}

Glyph SdlCanvas::glyph(Font font, char character, int pixels) {
    auto [glyph, page] = glyphs_.glyph(font, character, pixels);
    glyph.texture = handleOf(page);
    return glyph;
}

}  // namespace zorbel

namespace zorbel {

template <class Work>
bool SdlCanvas::prepare(Work work) {
    // The first picture is not kept waiting.
    const auto budget =
        static_cast<Uint64>(kPreparingSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    if (frames_ <= 1 || preparing_ >= budget) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    work();
    preparing_ += SDL_GetPerformanceCounter() - start;
    return true;
}

bool SdlCanvas::preparePicture(std::string_view name, float width) {
    return prepare([&] { pictures_.texture(name, width * ratio_); });
}

bool SdlCanvas::prepareGlyph(Font font, char character, int pixels) {
    return prepare([&] { glyphs_.glyph(font, character, pixels); });
}

}  // namespace zorbel
