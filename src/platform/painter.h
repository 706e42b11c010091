#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_layout.h"

namespace zorbel {

/// The look of a rounded rectangle. Lengths are in the rectangle's units.
struct BoxStyle {
    Color fill;
    /// When set, the fill runs from `fill` at the top to this at the bottom.
    std::optional<Color> fillBottom;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color border;
    /// How far a soft halo, or shadow, reaches beyond the edge.
    float glowWidth = 0;
    Color glow;
};

/// Turns pictures, boxes and text into triangles, and hands them to a canvas in as few batches as it can.
/// Each shape is given in its own units, with the map `toScreen` from those to logical pixels.
class Painter {
public:
    explicit Painter(Canvas& canvas) : canvas_(canvas) {}

    Canvas& canvas() { return canvas_; }

    /// Draws a named picture, or the part `crop` of it, where (0, 0) is its bottom-left and (1, 1) its
    /// top-right.
    void picture(std::string_view name, const Affine& toScreen, const Rect& rect, Color color = kWhite,
                 Blend blend = Blend::Cover, const Rect& crop = {{0, 0}, {1, 1}});
    /// Draws a rounded rectangle with smooth edges, multiplied by `tint`.
    void box(const BoxStyle& style, const Affine& toScreen, const Rect& rect, Color tint = kWhite);
    void text(std::string_view text, const TextStyle& style, const Affine& toScreen, const Rect& rect,
              Color color = kWhite);

    /// Chooses the texture and blending of the quads that follow.
    void use(Texture texture, Blend blend);
    /// Draws four corners given in order around the quad.
    void quad(const std::array<Vertex, 4>& corners);
    /// Draws a rectangle showing the part of the chosen texture between two texture coordinates.
    void rectangle(const Affine& toScreen, const Rect& rect, Color color, Vec2 uvTopLeft = {0, 0},
                   Vec2 uvBottomRight = {1, 1});

    /// Limits drawing to a rectangle in logical pixels, or lifts the limit.
    void setClip(std::optional<Rect> clip);
    /// Hands over what is still gathered. Call it when the frame is complete.
    void flush();

private:
    /// One contour of a box: how far outside its edge it runs, and its colour at the top and the bottom.
    struct Contour {
        float offset;
        Color top;
        Color bottom;
    };
    void contours(std::initializer_list<Contour> rings, bool filled, float cornerRadius,
                  const Affine& toScreen, const Rect& rect);

    Canvas& canvas_;
    Texture texture_ = Texture::None;
    Blend blend_ = Blend::Cover;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace zorbel
