#include "menu/modes_panel.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"

namespace zorbel {
namespace {

/// From the screen's top to the end of the list, and from its bottom to the planet's limb.
constexpr float kListBottom = 620;
constexpr float kHorizonTop = 105;

void buildModeButton(Node& node, Ref<Node> levelsPanel) {
    node.add<UiRect>();
    node.add<Image>("");

    // They stand under the mode's name, which is part of its picture.
    auto& texts = node.add<modeListButton>();
    TextStyle style = theme::kNumberText;
    style.alignment = align::kLeft;
    style.size = 46;
    texts.completionPercentText = addText(node, "completionPercentText", "", style, theme::kGold);
    rectOf(*texts.completionPercentText).place({0.53f, 0.31f}, {}, {150, 60});
    style.alignment = align::kRight;
    style.size = 32;
    texts.lvlsCompletedText = addText(node, "lvlsCompletedText", "", style);
    rectOf(*texts.lvlsCompletedText).place({0.815f, 0.29f}, {}, {150, 60});

    auto& click = node.add<modesMenuBtnClick>();
    click.levelsPanel = levelsPanel;
    node.add<Button>().bind(click, &modesMenuBtnClick::modeMenuBtnPressed);
}

}  // namespace

void buildModesScreen(const MenuScene& scene) {
    auto& list = scene.modesPanel.add<modesPanelListControl>();
    const ListFrame frame = addListFrame(list, "Modes", "modesHouseBtn");
    wireBackButton(frame, scene.modesPanel, &modesHouseBtn::modesHouseBtnPressed);
    stackRows(frame.content, 28);

    // The list is short, and leaves the lower part of the sky to a little show.
    rectOf(addImage(frame.sheet, "horizon", "menu_horizon"))
        .dock(align::kBottom, {0, -320}, {theme::kCanvasWidth, 540});
    addRally(scene, kListBottom, kHorizonTop);

    list.tapAnywhereButton = scene.tapAnywhere;
    list.buttonTemplate = [levels = Ref<Node>{scene.levelsPanel}](Node& node) {
        buildModeButton(node, levels);
    };
}

}  // namespace zorbel
