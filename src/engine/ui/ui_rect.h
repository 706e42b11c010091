#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "platform/geometry.h"

namespace zorbel {

class Animator;
class Button;
class Graphic;
class ScrollView;

/// Distances from the four sides of a rectangle.
struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    static Margins all(float margin) { return {margin, margin, margin, margin}; }
};

/// An interface element's rectangle, anchored in that of its parent node. Units are the canvas's, y upwards.
/// The node's own position, rotation and scale apply on top, about the pivot, and are free for animation.
class UiRect : public Component {
public:
    /// The components of its node that walks down the interface look at, in order.
    struct Parts {
        std::vector<const Graphic*> graphics;
        std::vector<const Button*> buttons;
        std::vector<const ScrollView*> lists;
        std::vector<const Animator*> animators;
        /// The node's count of components when they were looked at: a node only ever gains them.
        std::size_t counted = 0;
    };

    UiRect() = default;

    /// Two corners as fractions of the parent. Where they differ, the rectangle stretches with the parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of the rectangle, as fractions of it, that `anchoredPosition` places.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    /// Its size beyond the distance between its anchors.
    Vec2 extraSize;
    /// Its descendants are neither drawn nor pressed outside it.
    bool clipsChildren = false;

    /// Gives it a fixed size, with its centre `position` away from an anchor such as align::kTop.
    UiRect& place(Vec2 anchor, Vec2 position, Vec2 fixedSize);
    /// The same, but placing its own point `anchor`: align::kTopLeft hangs it from the top-left corner.
    UiRect& dock(Vec2 anchor, Vec2 position, Vec2 fixedSize);
    /// Makes it follow its parent's sides.
    UiRect& fill(Margins margins = {});

    virtual Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// These keep the anchors.
    void setSize(Vec2 newSize) { extraSize += newSize - size(); }
    void setWidth(float newWidth) { extraSize.x += newWidth - width(); }
    void setHeight(float newHeight) { extraSize.y += newHeight - height(); }

    /// The rectangle around its pivot.
    Rect localRect() const { return {-pivot * size(), size()}; }
    /// The map from its own units to logical pixels.
    virtual Affine toScreen() const;
    /// Its size, and that map, given its parent's: for walks down the tree, which then need not climb back up
    /// it for every element.
    virtual Vec2 sizeWithin(Vec2 parentSize) const;
    virtual Affine toScreenWithin(const Affine& parentToScreen, const Rect& parentRect) const;
    Rect screenRect() const { return toScreen().bounds(localRect()); }
    /// In logical pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> screenCorners() const;
    /// Where its pivot is, in logical pixels.
    Vec2 screenPosition() const { return toScreen().origin; }
    void setScreenPosition(Vec2 pixel);

    /// Found once, and again only when the node has gained a component: a walk that asks every node's
    /// components for their kinds, frame after frame, costs more than the rest of the walk.
    const Parts& parts() const;

protected:
    explicit UiRect(ListId list) : Component(list) {}

private:
    const UiRect& parentRect() const;

    mutable Parts parts_;
};

/// The root of an interface, on a node at the top of the tree. It covers the screen.
class UiCanvas final : public UiRect {
public:
    /// The screen is `referenceWidth` canvas units wide.
    explicit UiCanvas(float referenceWidth) : UiRect(listOf<UiCanvas>()), referenceWidth_(referenceWidth) {
        pivot = {};
    }

    /// Canvases with a higher order lie on top; equal ones lie in scene order.
    int order = 0;

    /// Logical pixels per canvas unit.
    float scaleFactor() const;
    Vec2 size() const override;
    Affine toScreen() const override { return Affine::from({}, 0, Vec2{scaleFactor()}); }
    Vec2 sizeWithin(Vec2 /*parentSize*/) const override { return size(); }
    Affine toScreenWithin(const Affine& /*parentToScreen*/, const Rect& /*parentRect*/) const override {
        return toScreen();
    }

private:
    float referenceWidth_;
};

}  // namespace zorbel
