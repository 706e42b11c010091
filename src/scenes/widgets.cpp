/*
 * Each builder stacks on the one before it: addElement makes a child node whose UiRect fills the
 * parent, and the text, image, box and button builders put their component on such a node and
 * return it. A caller that needs a smaller area narrows it afterwards through rectOf. A button is
 * a box node that also carries a Button, with its label or icon on a child node.
 */
#include "scenes/widgets.h"

#include "engine/animation/animator.h"

namespace zorbel {

Node& addCanvas(World& world, std::string_view name, int order) {
    Node& canvas = world.addNode(name);
    canvas.add<UiCanvas>(theme::kCanvasWidth).order = order;
    return canvas;
}

Node& addElement(Node& parent, std::string_view name) {
    return parent.addChild(name).add<UiRect>().fill().node();
}

Text& addText(Node& parent, std::string_view name, std::string_view text, const TextStyle& style,
              Color color) {
    return addElement(parent, name).add<Text>(text, style, color);
}

Image& addImage(Node& parent, std::string_view name, std::string_view picture, Color color) {
    return addElement(parent, name).add<Image>(picture, color);
}

Box& addBox(Node& parent, std::string_view name, const BoxStyle& style) {
    return addElement(parent, name).add<Box>(style);
}

Box& addVeil(Node& parent, std::string_view name, Color color) {
    Box& veil = addBox(parent, name, {});
    veil.color = color;
    veil.takesPresses = true;
    return veil;
}

Button& addButton(Node& parent, std::string_view name, std::string_view label, const BoxStyle& face) {
    Node& node = addBox(parent, name, face).node();
    rectOf(addText(node, "label", label, theme::kButtonText))
        .fill({.left = theme::kGap, .right = theme::kGap});
    return node.add<Button>();
}

Button& addIconButton(Node& parent, std::string_view name, std::string_view icon) {
    Node& node = addBox(parent, name, theme::kButton).node();
    rectOf(node).place(align::kCenter, {}, Vec2{theme::kTouchSize});
    // Margins of 20 on every side of the 88-unit square leave the picture 48 by 48.
    rectOf(addImage(node, "icon", icon, theme::kInk)).fill(Margins::all(20));
    return node.add<Button>();
}

Animator& addPopIn(Node& panel) {
    Animator& animator = panel.add<Animator>();
    animator.realTime = true;
    // Opacity is full after 0.2 s, while the scale still eases from 0.88 to 1 until the state ends
    // at 0.32 s.
    animator.addState("Open", 0.32f)
        .track(opacityOf(panel), {{0, 0}, {0.2f, 1, Ease::Out}})
        .track(scaleOf(panel), {{0, 0.88f}, {0.32f, 1, Ease::Back}});
    return animator;
}

}  // namespace zorbel
