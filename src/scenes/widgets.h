#pragma once

#include "engine/scene/world.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scenes/theme.h"

/// Builds interface elements in the game's theme. Each fills its parent until it is placed:
///
///     rectOf(addText(panel, "title", "Paused", theme::kTitleText)).place(align::kTop, {0, -70}, {500, 80});
namespace zorbel {

class Animator;

inline UiRect& rectOf(const Node& node) {
    return node.get<UiRect>();
}
inline UiRect& rectOf(const Component& component) {
    return rectOf(component.node());
}

/// The anchor on the screen's middle line at which a height in the world shows, on a screen of any shape.
inline Vec2 anchorAtHeight(float worldY) {
    return {0.5f, 0.5f + worldY / 10};
}

/// A canvas of the theme's width. Those of higher order lie on top.
Node& addCanvas(World& world, std::string_view name, int order = 0);

/// An element that draws nothing; it groups others.
Node& addElement(Node& parent, std::string_view name);
Text& addText(Node& parent, std::string_view name, std::string_view text,
              const TextStyle& style = theme::kBodyText, Color color = theme::kInk);
Image& addImage(Node& parent, std::string_view name, std::string_view picture, Color color = kWhite);
Box& addBox(Node& parent, std::string_view name, const BoxStyle& style);
/// A plain colour that takes every press on it.
Box& addVeil(Node& parent, std::string_view name, Color color);

/// A pill whose first child is its label.
Button& addButton(Node& parent, std::string_view name, std::string_view label,
                  const BoxStyle& face = theme::kButton);
/// A round button, one touch wide, whose first child is its icon.
Button& addIconButton(Node& parent, std::string_view name, std::string_view icon);

/// Gives a panel an animator whose first state, "Open", eases it in each time it is shown, also in a pause.
Animator& addPopIn(Node& panel);

}  // namespace zorbel
