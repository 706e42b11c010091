#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace zorbel {

/// How paint meets what lies beneath: it covers it, or it adds to it as light does.
enum class Blend { Cover, Add };

enum class Font { Regular, Bold };

/// A texture held by the canvas; valid until the frame ends.
enum class Texture : int { None };

/// A corner of a triangle. Texture coordinates run from (0, 0), top-left, to (1, 1).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// One rendered character. `box` is in real pixels from the pen on the baseline, y upwards.
struct Glyph {
    Texture texture = Texture::None;
    Rect box;
    Vec2 uvTopLeft;
    Vec2 uvBottomRight;
};

/// The surface everything is drawn on. Positions are logical pixels from the bottom-left.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Real pixels per logical pixel.
    virtual float pixelRatio() const = 0;
    /// Starts a frame by filling the screen with a colour.
    virtual void clear(Color color) = 0;
    /// Limits drawing to a rectangle, or lifts the limit.
    virtual void setClip(std::optional<Rect> clip) = 0;
    virtual void drawTriangles(Texture texture, Blend blend, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    /// Sets the graphics driver to work on what has been drawn so far, so that it draws that while the rest
    /// of the frame is being made.
    virtual void submit() {}

    /// The named picture, sharp enough to be shown `width` logical pixels wide; None if there is none.
    virtual Texture picture(std::string_view name, float width) = 0;
    /// The size the named picture was made for, in pixels; zero if there is none.
    virtual Vec2 pictureSize(std::string_view name) = 0;

    /// A character rendered at a font size of `pixels` real pixels.
    virtual Glyph glyph(Font font, char character, int pixels) = 0;
    /// The same, or while it is still being made for a later frame, the character at a size near `pixels`
    /// that is ready, its box scaled to `pixels`. Text on its way to another size thus keeps no frame waiting
    /// for glyphs it shows once.
    virtual Glyph glyphNear(Font font, char character, int pixels) { return glyph(font, character, pixels); }
    /// How far a character moves the pen, as a fraction of the font size.
    virtual float advance(Font font, char character) = 0;

    /// Makes now, ahead of its first showing, what `picture` would make, so that the frame that first shows
    /// it is no slower than the others. A canvas gives each frame a little time for this, after its drawing;
    /// it answers false, and does nothing, once the time is spent or while the first picture is still
    /// awaited.
    virtual bool preparePicture(std::string_view /*name*/, float /*width*/) { return false; }
    /// The same for `glyph`.
    virtual bool prepareGlyph(Font /*font*/, char /*character*/, int /*pixels*/) { return false; }

    /// Says that the next frame is a new scene's first: what it does not show may be let go of before what
    /// has shown of late.
    virtual void beginScene() {}
};

}  // namespace zorbel
