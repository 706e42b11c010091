#include "scenes/menu/panel_parts.h"

#include "engine/animation/animator.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "menu/list_panel.h"
#include "menu/message_dialog.h"
#include "state/names.h"

namespace zorbel {
namespace {

constexpr float kHeaderHeight = 136;
constexpr float kHeaderMargin = 36;
constexpr float kDialogSeconds = 3;

/// A pill with a diamond, and the text for the balance.
Text& addBalance(Node& header) {
    // Opaque, or a star behind it reads as a decimal point.
    BoxStyle face = theme::kButton;
    face.fill = face.fillBottom->withAlpha(1);
    face.fillBottom.reset();
    Node& pill = addBox(header, "balance", face).node();
    rectOf(pill).dock(align::kRight, {-kHeaderMargin, 0}, {184, 68});
    rectOf(addImage(pill, "diamond", theme::kDiamond)).dock(align::kLeft, {20, -1}, {40, 40});

    Text& amount = addText(pill, "diamondsTextBox", "", theme::kButtonText);
    rectOf(amount).fill({.left = 66, .right = 18});
    return amount;
}

void addScrollbar(ScrollView& view) {
    Node& bar = addElement(view.node(), "scrollbar");
    UiRect& track = rectOf(bar).fill({.left = -18, .right = 12, .top = 20, .bottom = 20});
    track.anchorMin.x = 1;

    auto& scrollbar = bar.add<Scrollbar>();
    scrollbar.view = view;
    scrollbar.handle =
        rectOf(addBox(bar, "handle", {.fill = theme::kCyan.withAlpha(0.45f), .cornerRadius = 3}));
}

}  // namespace

Node& addSlidingSheet(Node& panel, std::string_view slideOutFlag) {
    Node& sheet = addElement(panel, "sheet");
    sheet.opacity = 0;
    panel.add<Image>("").takesPresses = true;

    Animator& animator = panel.add<Animator>();
    animator.addState("SlideIn", 0.3f)
        .track(xOf(sheet), {{0, 240}, {0.3f, 0, Ease::Out}})
        .track(opacityOf(sheet), {{0, 0}, {0.22f, 1, Ease::Out}})
        .when(slideOutFlag, "SlideOut");
    animator.addState("SlideOut", 0.22f)
        .track(xOf(sheet), {{0, 0}, {0.22f, 240, Ease::In}})
        .track(opacityOf(sheet), {{0, 1}, {0.22f, 0, Ease::In}})
        .then(states::kIdle);
    animator.addState(states::kIdle);
    return sheet;
}

Node& sheetOf(const Node& panel) {
    return panel.child(0);
}

ScrollView& addScrollView(Node& parent, std::string_view name) {
    Node& viewport = addElement(parent, name);
    rectOf(viewport).clipsChildren = true;
    auto& view = viewport.add<ScrollView>();
    view.content = rectOf(addElement(viewport, "content")).dock(align::kTop, {}, {theme::kCanvasWidth, 0});
    addScrollbar(view);
    return view;
}

ListFrame addListFrame(ListPanel& list, std::string_view heading, std::string_view backButtonName) {
    Node& sheet = addSlidingSheet(list.node(), kSlideOut);

    ScrollView& view = addScrollView(sheet, "viewport");
    list.viewPort = rectOf(view).fill({.top = kHeaderHeight});
    list.myScrollBar = view.node().getBelow<Scrollbar>();

    Node& header = addElement(sheet, "header");
    UiRect& band = rectOf(header).dock(align::kTop, {}, {0, kHeaderHeight});
    band.anchorMin.x = 0;
    band.anchorMax.x = 1;

    // A thread of light marks the edge under which the rows disappear.
    Image& edge = addImage(header, "edge", "menu_thread", theme::kCyan);
    edge.keepsAspect = false;
    rectOf(edge).place(align::kBottom, {}, {theme::kCanvasWidth, 24});

    Button& back = addIconButton(header, backButtonName, "menu_back");
    back.answersBackKey = true;
    rectOf(back).place(align::kLeft, {kHeaderMargin + theme::kTouchSize / 2, 0}, Vec2{theme::kTouchSize});
    Text& title = addText(header, "heading", heading, theme::kTitleText);
    rectOf(title).place(align::kCenter, {}, {260, 80});
    list.diamondsTextBox = addBalance(header);

    return {sheet, back, title, view.content->node()};
}

void stackRows(Node& content, float spacing) {
    auto& layout = content.add<ListLayout>();
    layout.spacing = spacing;
    layout.padding = {.top = 28, .bottom = 36};
}

Node& addShade(Node& parent) {
    Node& shade = addVeil(parent, "shade", theme::kSpace.withAlpha(0.8f)).node();
    rectOf(shade).fill(Margins::all(-theme::kCanvasWidth));
    return shade;
}

Node& addDialogCard(Node& parent, std::string_view name) {
    BoxStyle face = theme::kPanel;
    face.fill.a = face.fillBottom->a = 1;
    return addBox(parent, name, face).node();
}

MessageDialog& addMessageDialog(Node& sheet) {
    Node& node = addDialogCard(sheet, "dialog");
    // It lies on rows of much its own colour, so it needs an edge and a shadow.
    BoxStyle& face = node.get<Box>().style;
    face.border = theme::kCyan;
    face.glow = theme::kSpace;
    face.glowWidth = 70;
    rectOf(node).place(align::kCenter, {}, {600, 228});
    node.setActive(false);
    addText(node, "message", "",
            {.size = 30, .font = Font::Bold, .overflow = Overflow::Shrink, .lineSpacing = 1.2f});

    Animator& animator = node.add<Animator>();
    animator.addState("Show", kDialogSeconds)
        .track(scaleOf(node), {{0, 0.9f}, {0.25f, 1, Ease::Back}})
        .track(opacityOf(node), {{0, 0}, {0.12f, 1}, {kDialogSeconds - 0.3f, 1}, {kDialogSeconds, 0}})
        .then(states::kIdle);
    animator.addState(states::kIdle);

    // The press that dismisses it must not buy a row that it hid.
    node.get<Box>().takesPresses = true;
    return node.add<MessageDialog>();
}

}  // namespace zorbel
