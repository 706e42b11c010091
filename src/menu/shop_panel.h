#pragma once

#include "menu/list_panel.h"

namespace zorbel {

class Image;
class MessageDialog;

/// The shop panel: one wide button an item.
class shopPanelListControl final : public ListPanel {
public:
    Ref<MessageDialog> dialog;

    void buildShopPanel();
    /// Has the balance and every row say what the game state now holds.
    void refresh();

private:
    void buildRows() override { buildShopPanel(); }
    void onStart() override;
};

/// A row of the shop.
class shopListButton final : public Script {
public:
    Ref<Image> itemPicture;
    Ref<Text> itemNameText, itemDescriptionText, itemPriceText, itemActiveText;
    /// The diamond beside the price.
    Ref<Node> diamondSymbol;
    /// Shown on the row of the skin that is worn.
    Ref<Node> activeMark;
    Ref<shopPanelListControl> shopPanel;
    /// The menu's Zorbel, which carries the setSkinMainMenu.
    Ref<Node> zorbel;
    /// The item that it sells.
    int itemNr = 0;

    /// Fills the row from the shop table and the active skin.
    void setText();
    void shopButtonClicked();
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
