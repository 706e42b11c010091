#pragma once

#include "engine/scene/node.h"
#include "platform/color.h"

namespace zorbel {

class LevelStartFade;

/// The objects that the screens of the main menu share. They are all made first, from back to front, and
/// each screen's file then fills its own.
struct MenuScene {
    /// The Zorbel with all that surrounds it, and the Zorbel itself.
    Node& portrait;
    Node& zorbel;

    Node& canvas;
    /// The full-screen button beneath everything.
    Node& tapAnywhere;
    /// Each of these five covers the safe area. All but the title start hidden.
    Node& title;
    Node& modesPanel;
    Node& levelsPanel;
    Node& shopPanel;
    Node& privacyPanel;
    /// Starts hidden.
    Node& giftPanel;
    LevelStartFade& blackImage;
};

/// The parts of the title screen that others refer to.
struct TitleScreen {
    Node& logo;
    Node& tapToStart;
    /// Holds the modes button and the shop button.
    Node& mainButtons;
    Node& shopButton;
    Node& bottomBar;
    Node& gearButton;
};

/// A horizontal mirror with a glint at either end, `height` above the node's origin.
void addMenuMirror(Node& parent, float height, float length, Color color);
/// A Zorbel that bounces round a ring of mirrors for as long as the modes panel shows. It keeps between
/// `above` canvas units from the screen's top and `below` from its bottom.
void addRally(const MenuScene& scene, float above, float below);

void buildPortrait(const MenuScene& scene);
TitleScreen buildTitleScreen(const MenuScene& scene);
void buildModesScreen(const MenuScene& scene);
void buildLevelsScreen(const MenuScene& scene);
void buildShopScreen(const MenuScene& scene);
void buildPrivacyScreen(const MenuScene& scene);
/// A gift that is taken flies into `shopButton`.
void buildGiftScreen(const MenuScene& scene, Node& shopButton);

}  // namespace zorbel
