#include "host/desktop/sdl_canvas.h"

#include <algorithm>
#include <string_view>

#include "host/desktop/sdl_textures.h"
#include "host/desktop/software_triangles.h"

namespace zorbel {
namespace {

/// Drawings declare the size at which they are shown on a screen of this width.
constexpr float kDrawingReferenceWidth = 1080;
/// A frame begins with its largest pictures. Once this many screens of pixels are waiting, the driver is set
/// to draw them while the rest of the frame is made; the renderer says when to start it again.
constexpr float kScreensBeforeStart = 1.5f;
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

/// OpenGL's glFlush, if the renderer draws with OpenGL. A software rasteriser behind it keeps everything it
/// is given until the frame is shown, unless it is told to start.
void (*glFlushOf(SDL_Renderer& renderer))() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view{info.name}.starts_with("opengl")) return nullptr;
    return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, Vec2 logicalSize, Log& log)
    : renderer_(renderer),
      software_(isSoftware(renderer)),
      startDriver_(glFlushOf(renderer)),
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
    pixelsBeforeStart_ = kScreensBeforeStart * outputSize_.x * outputSize_.y;
    glyphs_.beginFrame();
    pictures_.beginFrame();
    // Glyphs rendered in the last frame go up while no drawing uses their page.
    glyphs_.uploadPending();
    ++frames_;
    preparing_ = 0;
    textures_.resize(1);
    if (!software_) warmUp_.step();
    SDL_SetRenderDrawColor(&renderer_, toByte(color.r), toByte(color.g), toByte(color.b), 255);
    SDL_RenderClear(&renderer_);
    setClip(std::nullopt);
}

void SdlCanvas::submit() {
    pixelsBeforeStart_ = 0;
    if (!startDriver_) return;
    SDL_RenderFlush(&renderer_);
    startDriver_();
}

void SdlCanvas::setClip(std::optional<Rect> clip) {
    const Rect screen{{}, logicalSize_};
    const Rect area = clip.value_or(screen).intersection(screen);
    const glm::ivec2 topLeft = glm::round(toReal({area.left(), area.top()}));
    const glm::ivec2 bottomRight = glm::round(toReal({area.right(), area.bottom()}));
    clip_ = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_RenderSetClipRect(&renderer_, &clip_);
}

SDL_Vertex SdlCanvas::convert(const Vertex& vertex) const {
    const Vec2 position = toReal(vertex.position);
    const Vec2 uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
    const Color color = vertex.color;
    return {{position.x, position.y},
            {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)},
            {uv.x, uv.y}};
}

void SdlCanvas::drawTriangles(Texture handle, Blend blend, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    SDL_Texture* texture = textures_.at(static_cast<std::size_t>(handle));
    if (texture) glyphs_.uploadAskedFor();
    const SDL_BlendMode mode = blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&renderer_, mode);

    vertices_.clear();
    for (const Vertex& vertex : vertices) vertices_.push_back(convert(vertex));
    const bool starts = pixelsBeforeStart_ > 0 && (pixelsBeforeStart_ -= pixelsCovered(vertices_)) <= 0;
    if (software_ && texture) {
        vertices_ = trianglesForSoftware(vertices_, indices);
        indices = {};
    }
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
    if (starts) submit();
}

float SdlCanvas::pixelsCovered(std::span<const SDL_Vertex> vertices) const {
    glm::vec2 low = outputSize_, high{};
    for (const SDL_Vertex& vertex : vertices) {
        low = glm::min(low, glm::vec2{vertex.position.x, vertex.position.y});
        high = glm::max(high, glm::vec2{vertex.position.x, vertex.position.y});
    }
    const glm::vec2 covered = glm::max(glm::min(high, outputSize_) - glm::max(low, glm::vec2{}), glm::vec2{});
    return covered.x * covered.y;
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
    return withHandle(glyphs_.glyph(font, character, pixels));
}

Glyph SdlCanvas::glyphNear(Font font, char character, int pixels) {
    return withHandle(glyphs_.glyphNear(font, character, pixels));
}

Glyph SdlCanvas::withHandle(const GlyphAtlas::Placed& placed) {
    Glyph glyph = placed.glyph;
    glyph.texture = handleOf(placed.page);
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
    return prepare([&] { glyphs_.prepare(font, character, pixels); });
}

}  // namespace zorbel
