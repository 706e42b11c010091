/*
 * Builds the shop's rows from the shop table and answers taps on them. A row keeps no item of its
 * own: the panel names its node after the item, and a tap finds the item again by rebuilding those
 * names, so names and table must stay in step. The tap then buys the item or, if it is owned, uses
 * it, and either way the answer is in the dialog before it opens. The worn skin is held in the
 * game's activeSkin, and the rows' marks are changed along with it.
 */
#include "menu/shop_panel.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "menu/menu_holder.h"
#include "menu/menu_skin.h"
#include "menu/message_dialog.h"
#include "menu/shop_rules.h"
#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr float kButtonAspect = 0.22f;
constexpr float kDialogAspect = 0.3905f;

/// In the name of every skin's row.
constexpr std::string_view kSkinMark = "SKIN";
/// The ends of the messages about an upgrade, and about a skin that was put on.
constexpr std::string_view kNoActivation = "\nActivation is not required\nfor this item.";
constexpr std::string_view kHowToDeactivate = "\n\nTo deactivate it, tap\nthis button again";

/// "ShopButton3", "ShopButton6SKIN", "ShopButton10SKINDefault".
std::string buttonNameOf(const ShopRow& item) {
    // Both the mark and the default skin's name are searched for by showActiveOnRowsNamed, so a
    // change of this format must be matched there.
    const std::string_view skin = skinOfItem(item.itemNr);
    return fmt::format("ShopButton{}{}{}", item.itemNr, skin.empty() ? "" : kSkinMark,
                       skin == skins::kDefault ? skin : "");
}

std::string priceTextOf(const ShopRow& item) {
    // A free item shows neither a price nor "Purchased".
    if (item.itemPrice <= 0) return {};
    return item.itemPurchased ? "Purchased" : fmt::format("{}", item.itemPrice);
}

}  // namespace

void shopPanelListControl::buildShopPanel() {
    const Vec2 buttonSize = wideRowSize(kButtonAspect);
    const float dialogWidth = buttonSize.x * 0.9f;
    // The dialog takes 90% of a row's width: a row 100 wide gives a dialog of 90 by about 35.
    dialog->node().get<UiRect>().setSize({dialogWidth, dialogWidth * kDialogAspect});

    for (const ShopRow& item : game().shopList) {
        Node& button = addRow(buttonNameOf(item));
        button.get<UiRect>().setSize(buttonSize);
        button.get<shopListButton>().setText(item.itemNr);
    }
}

void shopPanelListControl::deactivateAllSkins() {
    showActiveOnRowsNamed(kSkinMark, false);
}

void shopPanelListControl::activateDefaultSkinBtn() {
    showActiveOnRowsNamed(skins::kDefault, true);
}

void shopPanelListControl::showActiveOnRowsNamed(std::string_view part, bool active) {
    for (const Ref<Node>& row : rows()) {
        // A part of the name is enough: "SKIN" also finds the default skin's row,
        // "ShopButton10SKINDefault", so deactivateAllSkins clears that one too.
        if (row->name.find(part) != std::string::npos) row->get<shopListButton>().showActive(active);
    }
}

void shopPanelListControl::onStart() {
    scrollToTopOnce(menu().firstTimeScrollListsToTopShop);
}

void shopListButton::setText(int itemNr) {
    // The number must belong to a row of the shop table; buildShopPanel takes it from there.
    const ShopRow& item = *game().findShopItem(itemNr);
    itemPicture->picture = item.itemSprite;
    itemNameText->text = item.itemName;
    itemDescriptionText->text = item.itemDescription;
    showPrice(item);
    // An upgrade has no skin, so its row is given neither "Active" nor "Not active".
    if (const std::string_view skin = skinOfItem(itemNr); !skin.empty())
        showActive(game().activeSkin == skin);
}

void shopListButton::showPrice(const ShopRow& item) {
    itemPriceText->text = priceTextOf(item);
    diamondSymbol->setActive(item.itemPrice > 0 && !item.itemPurchased);
}

void shopListButton::showActive(bool active) {
    itemActiveText->text = active ? "Active" : "Not active";
    activeMark->setActive(active);
}

void shopListButton::shopButtonClicked() {
    game().playClick();
    debugLog("The shop button {} was clicked", node().name);

    // Compares the node's name with the name that each table row would get, which is the reverse
    // of buildShopPanel.
    const auto item = std::ranges::find(game().shopList, node().name, buttonNameOf);
    if (item == game().shopList.end()) {
        log("A button was pressed in the shop, but I don't know which button");
    } else {
        item->itemPurchased ? use(*item) : buy(*item);
        dialog->show(node().get<UiRect>());
    }

    // Either branch may have changed the skin, the balance or the ownership, so the menu is
    // refreshed here and the save comes last to take it all in.
    zorbel->get<setSkinMainMenu>().activateSkinMainMenu();
    shopPanel->showDiamonds();
    game().Save();
}

void shopListButton::buy(ShopRow& item) {
    if (!buyShopItem(game(), item)) {
        soundManager::sound->playForbiddenSFX();
        return dialog->setText(
            "Not enough diamonds.\nEarn more by playing levels,\nand with the video rewards\n"
            "at the end of levels.");
    }
    showPrice(item);
    const std::string_view skin = skinOfItem(item.itemNr);
    if (skin.empty()) return dialog->setText(fmt::format("Item purchased.{}", kNoActivation));
    // Using a skin that is already worn would take it off again, hence the check.
    if (game().activeSkin != skin) use(item);
    // Replaces the text that use has just left in the dialog.
    dialog->setText(fmt::format("{} skin purchased\nand activated{}", skin, kHowToDeactivate));
}

void shopListButton::use(const ShopRow& item) {
    switch (item.itemNr) {
        case items::kPurpleSkin: return activatePurpleSkin();
        case items::kGreenSkin: return activateGreenSkin();
        case items::kBlueSkin: return activateBlueSkin();
        case items::kRedSkin: return activateRedSkin();
        case items::kDefaultSkin: return activateDefaultSkin();
        default: return dialog->setText(fmt::format("Item already purchased.{}", kNoActivation));
    }
}

void shopListButton::switchSkin(std::string_view skin) {
    // A second tap on the worn skin falls back to the default one.
    if (game().activeSkin == skin) return activateDefaultSkin();
    // Clearing comes first, because it would also wipe this row's own mark.
    shopPanel->deactivateAllSkins();
    game().activeSkin = skin;
    showActive(true);
    dialog->setText(fmt::format("{} skin activated.{}", skin, kHowToDeactivate));
}

void shopListButton::activateDefaultSkin() {
    shopPanel->deactivateAllSkins();
    game().activeSkin = skins::kDefault;
    // The tapped row may be a coloured skin's that was just taken off, so the default row is
    // reached through the panel by its name.
    shopPanel->activateDefaultSkinBtn();
    dialog->setText("The active skin is now:\nDefault");
}

void mainMenuShopButton::shopBtnPressed() {
    if (!world().splashFinished()) return;
    game().playClick();
    shopPanel->setActive(true);
}

bool mainMenuShopButton::show_animation() {
    // With 120 diamonds the chance is 0.6, so about six draws in ten succeed.
    return random().unit() <= shopAttentionChance(game().diamonds);
}

void mainMenuShopButton::onEnable() {
    // Draws afresh each time the button is enabled.
    node().get<Animator>().setEnabled(show_animation());
}

}  // namespace zorbel
