#include "engine/scene/analytics_tracker.h"
#include "engine/ui/layouts.h"
#include "menu/level_start_fade.h"
#include "menu/levels_panel.h"
#include "menu/message_dialog.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"

namespace zorbel {
namespace {

void buildLevelTile(Node& node, Ref<LevelStartFade> blackImage, Ref<MessageDialog> dialog) {
    node.add<UiRect>();
    node.add<Image>("");
    node.add<AnalyticsTracker>("level_chosen");
    rectOf(addText(node, "label", "", {.size = 60, .font = Font::Bold})).fill({.bottom = 14});

    auto& click = node.add<levelButtonClick>();
    click.endOfLevelPanel = blackImage;
    click.myDialog = dialog;
    node.add<Button>().bind(click, &levelButtonClick::lvlButtonClick);
}

}  // namespace

void buildLevelsScreen(const MenuScene& scene) {
    auto& list = scene.levelsPanel.add<lvlPanelControl>();
    const ListFrame frame = addListFrame(list, "", "levelsHouseButton");
    wireBackButton(frame, scene.levelsPanel, &levelsHouseButton::levelsHouseBtnPressed).modesPanel =
        scene.modesPanel;

    list.levelContent = rectOf(frame.content).dock(align::kTopLeft, {}, {});
    frame.content.add<GridLayout>().padding = {.top = 32, .bottom = 40};

    frame.heading.node().name = "titleTextBox";
    list.titleTextBox = frame.heading;
    list.myDialog = addMessageDialog(frame.sheet);
    list.buttonTemplate = [blackImage = Ref<LevelStartFade>{scene.blackImage},
                           dialog = list.myDialog](Node& node) { buildLevelTile(node, blackImage, dialog); };
}

}  // namespace zorbel
