#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace zorbel {

/// Arranges the active children of its node, every frame.
class Layout : public Widget {
public:
    Margins padding;

protected:
    std::vector<UiRect*> items() const;
    UiRect& rect() const;
};

/// Lines its children up from left to right, each at its own width and centred vertically.
class RowLayout final : public Layout {
public:
    float spacing = 0;
    /// The width that is left over is shared out evenly around the children.
    bool spreads = false;

    void advance(float seconds) override;
};

/// Stacks its children from the top, each at its own size and centred, and becomes as tall as they are.
/// A child that is a text becomes as tall as that text.
class ListLayout final : public Layout {
public:
    float spacing = 0;

    void advance(float seconds) override;
};

/// Fills rows of equal cells from the top-left, and becomes as tall as they are.
class GridLayout final : public Layout {
public:
    int columns = 3;
    Vec2 cellSize{100, 100};
    Vec2 spacing;

    void advance(float seconds) override;
};

}  // namespace zorbel
