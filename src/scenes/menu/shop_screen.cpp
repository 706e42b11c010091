/*
 * Builds the shop panel, whose rows come from a template instead of being placed here.
 * buildShopScreen adds the list's control, its frame, its back button and its message dialog, then
 * stores a function that turns a node into a row. That function lays out the texts, the picture
 * and the mark, and wires the row's script to the shop, the dialog and the Zorbel. The control's
 * dialog has to be set before a row is built, because the row takes it from there.
 */
#include "menu/message_dialog.h"
#include "menu/shop_panel.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"

namespace zorbel {
namespace {

/// Where a row's texts begin, to the right of its picture.
constexpr float kTextLeft = 140;
constexpr float kRightMargin = 20;

void addTexts(Node& node, shopListButton& row) {
    row.itemNameText =
        addText(node, "itemNameText", "", {.size = 30, .font = Font::Bold, .alignment = align::kLeft});
    rectOf(*row.itemNameText).dock(align::kLeft, {kTextLeft, 35}, {360, 40});

    row.itemDescriptionText = addText(node, "itemDescriptionText", "",
                                      {.size = 24, .alignment = align::kTopLeft, .lineSpacing = 1.18f},
                                      mix(theme::kMutedInk, theme::kInk, 0.35f));
    rectOf(*row.itemDescriptionText).dock(align::kLeft, {kTextLeft, -19}, {372, 60});

    TextStyle right{.size = 28, .font = Font::Bold, .alignment = align::kRight, .overflow = Overflow::Spill};
    row.itemPriceText = addText(node, "itemPriceText", "", right, theme::kGold);
    rectOf(*row.itemPriceText).dock(align::kRight, {-kRightMargin, 35}, {150, 40});
    row.diamondSymbol = addImage(node, "diamondSymbol", theme::kDiamond).node();
    // The diamond stands inside the box of the price, 72 units in from that box's right edge,
    // which leaves those 72 for the digits.
    rectOf(*row.diamondSymbol).dock(align::kRight, {-kRightMargin - 72, 34}, {32, 32});

    right.size = 24;
    row.itemActiveText = addText(node, "itemActiveText", "", right, theme::kMutedInk);
    rectOf(*row.itemActiveText).dock(align::kRight, {-kRightMargin, -32}, {130, 32});
}

void buildShopRow(Node& node, Ref<shopPanelListControl> shop, Ref<Node> zorbel) {
    node.add<UiRect>();
    node.add<Box>(theme::kCard);
    auto& row = node.add<shopListButton>();
    addTexts(node, row);

    row.itemPicture = addImage(node, "itemPicture", "");
    // The picture spans 10 to 128, which leaves 12 before the texts at kTextLeft.
    rectOf(*row.itemPicture).dock(align::kLeft, {10, 0}, {118, 118});
    row.activeMark = addBox(node, "activeMark",
                            {.fill = theme::kCyan.withAlpha(0.08f),
                             .cornerRadius = theme::kCard.cornerRadius,
                             .borderWidth = 3,
                             .border = theme::kCyan,
                             .glowWidth = 14,
                             .glow = theme::kCyan.withAlpha(0.3f)})
                         .node();
    // The tick below is a child of the mark, so this one switch shows or hides the frame and the
    // tick together.
    row.activeMark->setActive(false);
    rectOf(addImage(*row.activeMark, "tick", "menu_tick", theme::kCyan))
        .dock(align::kRight, {-kRightMargin - 80, -33}, {28, 28});

    row.dialog = shop->dialog;
    row.shopPanel = shop;
    row.zorbel = zorbel;
    // The button is on the row's own node, so the whole row shrinks when it is pressed.
    auto& button = node.add<Button>();
    button.pressedScale = 0.98f;
    button.bind(row, &shopListButton::shopButtonClicked);
}

}  // namespace

void buildShopScreen(const MenuScene& scene) {
    auto& list = scene.shopPanel.add<shopPanelListControl>();
    const ListFrame frame = addListFrame(list, "Shop", "shopHouseBtnScript");
    wireBackButton(frame, scene.shopPanel, &shopHouseBtnScript::shopHouseBtnPressed);
    stackRows(frame.content, 14);

    list.tapAnywhereButton = scene.tapAnywhere;
    list.dialog = addMessageDialog(frame.sheet);
    // The function outlives this call, so it captures its own Refs to the shop and the Zorbel and
    // nothing by reference. `scene` and `frame` may be gone by the time a row is built.
    list.buttonTemplate = [shop = Ref<shopPanelListControl>{list}, zorbel = Ref<Node>{scene.zorbel}](
                              Node& node) { buildShopRow(node, shop, zorbel); };
}

}  // namespace zorbel
