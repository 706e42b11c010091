#include "menu/shop_panel.h"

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

/// "ShopButton3", "ShopButton6SKIN", "ShopButton10SKINDefault".
std::string buttonNameOf(const ShopRow& item) {
    const std::string_view skin = skinOfItem(item.itemNr);
    return fmt::format("ShopButton{}{}{}", item.itemNr, skin.empty() ? "" : "SKIN",
                       skin == skins::kDefault ? skin : "");
}

std::string priceTextOf(const ShopRow& item) {
    if (item.itemPrice <= 0) return {};
    return item.itemPurchased ? "Purchased" : fmt::format("{}", item.itemPrice);
}

}  // namespace

void shopPanelListControl::buildShopPanel() {
    const Vec2 buttonSize = wideRowSize(kButtonAspect);
    const float dialogWidth = buttonSize.x * 0.9f;
    dialog->node().get<UiRect>().setSize({dialogWidth, dialogWidth * kDialogAspect});

    for (const ShopRow& item : game().shopList) {
        Node& button = addRow(buttonNameOf(item));
        button.get<UiRect>().setSize(buttonSize);
        button.get<shopListButton>().itemNr = item.itemNr;
    }
    refresh();
}

void shopPanelListControl::refresh() {
    showDiamonds();
    for (const Ref<Node>& row : rows()) row->get<shopListButton>().setText();
}

void shopPanelListControl::onStart() {
    scrollToTopOnce(menu().firstTimeScrollListsToTopShop);
}

void shopListButton::setText() {
    const ShopRow& item = *game().findShopItem(itemNr);
    itemPicture->picture = item.itemSprite;
    itemNameText->text = item.itemName;
    itemDescriptionText->text = item.itemDescription;
    itemPriceText->text = priceTextOf(item);
    diamondSymbol->setActive(item.itemPrice > 0 && !item.itemPurchased);

    const std::string_view skin = skinOfItem(itemNr);
    const bool worn = !skin.empty() && game().activeSkin == skin;
    if (!skin.empty()) itemActiveText->text = worn ? "Active" : "Not active";
    activeMark->setActive(worn);
}

void shopListButton::shopButtonClicked() {
    game().playClick();
    debugLog("The shop button {} was clicked", node().name);

    const ShopAnswer answer = tapShopItem(game(), *game().findShopItem(itemNr));
    shopPanel->dialog->show(answer.message, node().get<UiRect>());
    if (answer.refused) soundManager::sound->playForbiddenSFX();

    zorbel->get<setSkinMainMenu>().activateSkinMainMenu();
    shopPanel->refresh();
    game().Save();
}

void mainMenuShopButton::shopBtnPressed() {
    if (!world().splashFinished()) return;
    game().playClick();
    shopPanel->setActive(true);
}

bool mainMenuShopButton::show_animation() {
    return random().unit() <= shopAttentionChance(game().diamonds);
}

void mainMenuShopButton::onEnable() {
    node().get<Animator>().setEnabled(show_animation());
}

}  // namespace zorbel
