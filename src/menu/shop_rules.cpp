#include "menu/shop_rules.h"

#include <cmath>

#include "state/singleton.h"

namespace zorbel {
namespace {

constexpr std::string_view kNoActivation = "\nActivation is not required\nfor this item.";
constexpr std::string_view kHowToDeactivate = "\n\nTo deactivate it, tap\nthis button again";

ShopAnswer buy(singleton& state, ShopRow& item) {
    const int price = static_cast<int>(std::ceil(item.itemPrice));
    if (price > state.diamonds) {
        return {
            "Not enough diamonds.\nEarn more by playing levels,\nand with the video rewards\nat the end of "
            "levels.",
            true};
    }
    state.addDiamonds(-price);
    item.itemPurchased = true;
    if (item.itemNr == items::kDoubleDiamonds) state.doubleDiamondsEndOfLevel = 2;
    if (item.itemNr == items::kHalfSlowPrice) state.halfPriceSlow = 0.5f;

    const std::string_view skin = skinOfItem(item.itemNr);
    if (skin.empty()) return {fmt::format("Item purchased.{}", kNoActivation)};
    state.activeSkin = skin;
    return {fmt::format("{} skin purchased\nand activated{}", skin, kHowToDeactivate)};
}

ShopAnswer switchSkin(singleton& state, std::string_view skin) {
    state.activeSkin = state.activeSkin == skin ? skins::kDefault : skin;
    if (state.activeSkin == skins::kDefault) return {"The active skin is now:\nDefault"};
    return {fmt::format("{} skin activated.{}", skin, kHowToDeactivate)};
}

}  // namespace

std::string_view skinOfItem(int itemNr) {
    switch (itemNr) {
        case items::kPurpleSkin: return skins::kPurple;
        case items::kGreenSkin: return skins::kGreen;
        case items::kBlueSkin: return skins::kBlue;
        case items::kRedSkin: return skins::kRed;
        case items::kDefaultSkin: return skins::kDefault;
        default: return {};
    }
}

ShopAnswer tapShopItem(singleton& state, ShopRow& item) {
    if (!item.itemPurchased) return buy(state, item);
    if (const std::string_view skin = skinOfItem(item.itemNr); !skin.empty()) return switchSkin(state, skin);
    return {fmt::format("Item already purchased.{}", kNoActivation)};
}

float shopAttentionChance(int diamonds) {
    if (diamonds < 50) return 0;
    if (diamonds < 100) return 0.3f;
    return diamonds < 250 ? 0.6f : 0.7f;
}

}  // namespace zorbel
