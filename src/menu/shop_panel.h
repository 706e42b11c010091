#pragma once

#include "menu/list_panel.h"
#include "state/tables.h"

namespace zorbel {

class Image;
class MessageDialog;

/// The shop panel: one wide button an item.
class shopPanelListControl final : public ListPanel {
public:
    Ref<MessageDialog> dialog;

    void buildShopPanel();
    /// Has every skin's row say "Not active".
    void deactivateAllSkins();
    /// Has the default skin's row say "Active".
    void activateDefaultSkinBtn();

private:
    void buildRows() override { buildShopPanel(); }
    void onStart() override;
    void showActiveOnRowsNamed(std::string_view part, bool active);
};

/// A row of the shop: it sells the item that its node is named after.
class shopListButton final : public Script {
public:
    Ref<Image> itemPicture;
    Ref<Text> itemNameText, itemDescriptionText, itemPriceText, itemActiveText;
    /// The diamond beside the price.
    Ref<Node> diamondSymbol;
    /// Shown on the row of the skin that is worn.
    Ref<Node> activeMark;
    Ref<MessageDialog> dialog;
    Ref<shopPanelListControl> shopPanel;
    /// The menu's Zorbel, which carries the setSkinMainMenu.
    Ref<Node> zorbel;

    /// Fills the row for an item of the shop table.
    void setText(int itemNr);
    /// Says whether its skin is the one that is worn.
    void showActive(bool active);
    /// Buys an item that is not owned, and switches an owned skin on or off.
    void shopButtonClicked();

private:
    void showPrice(const ShopRow& item);
    // These leave their answer in the dialog.
    void buy(ShopRow& item);
    void use(const ShopRow& item);
    void activatePurpleSkin() { switchSkin(skins::kPurple); }
    void activateGreenSkin() { switchSkin(skins::kGreen); }
    void activateBlueSkin() { switchSkin(skins::kBlue); }
    void activateRedSkin() { switchSkin(skins::kRed); }
    void activateDefaultSkin();
    /// Puts a colour on, or takes it off if it is worn.
    void switchSkin(std::string_view skin);
};

/// The shop's back button.
class shopHouseBtnScript final : public HouseButton {
public:
    void shopHouseBtnPressed() { slideOut(); }
};

/// The title screen's button that opens the shop. The animator beside it draws attention while enabled.
class mainMenuShopButton final : public Script {
public:
    Ref<Node> shopPanel;

    void shopBtnPressed();
    /// Draws whether to ask for attention; the richer the player, the likelier.
    bool show_animation();

private:
    void onEnable() override;
};

}  // namespace zorbel
