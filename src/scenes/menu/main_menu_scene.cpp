#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/layouts.h"
#include "menu/level_start_fade.h"
#include "menu/list_panel.h"
#include "menu/menu_camera.h"
#include "menu/menu_fade.h"
#include "menu/menu_holder.h"
#include "menu/safe_area_panel.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/panel_parts.h"
#include "scenes/scenes.h"
#include "scenes/space.h"

namespace zorbel {
namespace {

/// The screens lie straight on the sky, so each gives way as another slides in over it.
class FadesUnderPanels final : public Script {
public:
    explicit FadesUnderPanels(std::vector<Ref<Node>> panels) : panels_(std::move(panels)) {}

private:
    void onFrame() override {
        float covered = 0;
        for (const Ref<Node>& panel : panels_) {
            if (panel->active()) covered = std::max(covered, sheetOf(*panel).opacity);
        }
        node().opacity = 1 - covered;
    }

    std::vector<Ref<Node>> panels_;
};

Node& addSafeAreaPanel(Node& canvas, std::string_view name, bool shown = false) {
    Node& panel = addElement(canvas, name);
    rectOf(panel).place(align::kTop, {}, {});
    panel.setActive(shown);
    return panel;
}

LevelStartFade& addBlackImage(Node& canvas) {
    Node& black = addVeil(canvas, "endOfLevelPanel", kBlack).node();
    black.setActive(false);
    return black.add<LevelStartFade>();
}

MenuScene addSharedObjects(World& world) {
    Node& portrait = world.addNode("portrait");
    Node& canvas = addCanvas(world, "menu");
    return {.portrait = portrait,
            .zorbel = portrait.addChild("Zorbel"),
            .canvas = canvas,
            .tapAnywhere = addElement(canvas, "tapAnywhereButton"),
            .title = addSafeAreaPanel(canvas, "safeAreaPanel", true),
            .modesPanel = addSafeAreaPanel(canvas, "modesPanel"),
            .levelsPanel = addSafeAreaPanel(canvas, "levelsPanel"),
            .shopPanel = addSafeAreaPanel(canvas, "shopPanel"),
            .privacyPanel = addSafeAreaPanel(canvas, "gearPanel"),
            .giftPanel = addElement(canvas, "giftPanel"),
            .blackImage = addBlackImage(canvas)};
}

void wireSafeArea(const MenuScene& scene) {
    auto& fitter = scene.zorbel.add<mainMenuSafeAreaPanel>();
    fitter.myWholeCanvas = scene.canvas.get<UiCanvas>();
    fitter.safeAreaPanel = rectOf(scene.title);
    fitter.gdprPanel = rectOf(scene.privacyPanel);
    fitter.shopPanel = rectOf(scene.shopPanel);
    fitter.modesPanel = rectOf(scene.modesPanel);
    fitter.levelsPanel = rectOf(scene.levelsPanel);
    fitter.ShopViewport = scene.shopPanel.get<ListPanel>().viewPort;
    fitter.ModesViewport = scene.modesPanel.get<ListPanel>().viewPort;
    fitter.LevelsViewport = scene.levelsPanel.get<ListPanel>().viewPort;
}

void wireCamera(Camera& camera, const MenuScene& scene, const TitleScreen& title, menuFadeInOut& fade) {
    auto& script = camera.node().add<menuCameraScript>();
    script.menuFade = fade;
    script.levelStart = scene.blackImage;
    script.myMainCanvas = rectOf(scene.canvas);
    script.Zorbel = scene.zorbel;
    script.tapToStart = title.tapToStart;
    script.tapAnyWhereBtn = scene.tapAnywhere;
    script.titleObject = title.logo;
    script.modes = title.mainButtons;
    script.theGiftPanel = rectOf(scene.giftPanel);
    script.bottomBtnPanel = rectOf(title.bottomBar);
    script.bottomButtonPanelHLayoutGroup = title.bottomBar.get<RowLayout>();
    script.GDPRPanel = scene.privacyPanel;
    script.GDPRButton = title.gearButton;
}

void stackScreens(const MenuScene& scene) {
    const std::vector<Ref<Node>> overTitle{scene.modesPanel, scene.shopPanel, scene.privacyPanel};
    const std::vector<Ref<Node>> overModes{scene.levelsPanel, scene.privacyPanel};
    scene.portrait.add<FadesUnderPanels>(overTitle);
    scene.title.add<FadesUnderPanels>(overTitle);
    scene.modesPanel.add<FadesUnderPanels>(overModes);
    scene.modesPanel.getBelow<HouseButton>().panelsAbove = overModes;
}

}  // namespace

void buildMainMenuScene(World& world) {
    world.addNode("menuHolder").add<LvlVariableHolderMainMenu>();
    Camera& camera = addCamera(world);
    addDeepSpace(world);
    auto& fade = world.addNode("menuFade").add<menuFadeInOut>();

    const MenuScene scene = addSharedObjects(world);
    buildPortrait(scene);
    const TitleScreen title = buildTitleScreen(scene);
    buildModesScreen(scene);
    buildLevelsScreen(scene);
    buildShopScreen(scene);
    buildPrivacyScreen(scene);
    buildGiftScreen(scene, title.shopButton);

    wireSafeArea(scene);
    wireCamera(camera, scene, title, fade);
    stackScreens(scene);
    // The levels list waits for a mode to be chosen.
    scene.canvas.add<ListsAhead>().lists = {scene.modesPanel.get<ListPanel>(),
                                            scene.shopPanel.get<ListPanel>()};
}

}  // namespace zorbel
