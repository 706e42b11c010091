/*
 * Places the children of a node by walking them in order with a running position. Sizes are read
 * afresh on each advance, so a child that is hidden, resized or removed closes or opens its gap on
 * the next one. Lists and grids then set their own height from where the walk ended.
 */
#include "engine/ui/layouts.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace zorbel {

std::vector<UiRect*> Layout::items() const {
    std::vector<UiRect*> rects;
    for (const auto& child : node().children()) {
        if (child->active() && !child->doomed()) rects.push_back(&child->get<UiRect>());
    }
    return rects;
}

UiRect& Layout::rect() const {
    return node().get<UiRect>();
}

void RowLayout::advance(float) {
    const std::vector<UiRect*> row = items();
    // One spacing is added back because the loop takes one per item, though n items have n - 1
    // gaps. Width 300, paddings 10, spacing 10 and two items of 100 leave 70, a share of 35.
    float leftOver = rect().width() - padding.left - padding.right + spacing;
    for (const UiRect* item : row) leftOver -= item->width() + spacing;
    const float share = spreads && !row.empty() ? leftOver / static_cast<float>(row.size()) : 0;

    // Half a share goes before the first item and half remains after the last.
    float x = padding.left + share / 2;
    for (UiRect* item : row) {
        const Vec2 size = item->size();
        item->place(align::kLeft, {x + size.x / 2, (padding.bottom - padding.top) / 2}, size);
        x += size.x + spacing + share;
    }
}

void ListLayout::advance(float) {
    // Starts one spacing short, which the first item's own spacing makes up.
    float depth = padding.top - spacing;
    for (UiRect* item : items()) {
        Vec2 size = item->size();
        if (const Text* text = item->node().find<Text>()) size.y = text->extent().y;
        item->place(align::kTop, {(padding.left - padding.right) / 2, -depth - spacing - size.y / 2}, size);
        depth += spacing + size.y;
    }
    rect().setHeight(depth + padding.bottom);
}

void GridLayout::advance(float) {
    int index = 0;
    float depth = padding.top;
    for (UiRect* item : items()) {
        // With 3 columns, index 4 gives column 1, row 1. `columns` must not be 0.
        const Vec2 cell{index % columns, index / columns};
        const Vec2 center = Vec2{padding.left, padding.top} + cell * (cellSize + spacing) + cellSize * 0.5f;
        item->place(align::kTopLeft, {center.x, -center.y}, cellSize);
        depth = center.y + cellSize.y / 2;
        ++index;
    }
    rect().setHeight(depth + padding.bottom);
}

}  // namespace zorbel
