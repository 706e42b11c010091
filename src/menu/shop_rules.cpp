/*
 * Holds the shop's rules apart from its panel: which skin an item stands for, what a purchase
 * changes, and how often the shop's button asks for attention.
 */
#include "menu/shop_rules.h"

#include <cmath>

#include "state/singleton.h"

namespace zorbel {

// A new skin needs a case here and one in shopListButton::use, or its row is treated as an
// upgrade.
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

bool buyShopItem(singleton& state, ShopRow& item) {
    // A fractional price is rounded up, so 12.5 costs 13. A balance equal to the price is enough.
    const int price = static_cast<int>(std::ceil(item.itemPrice));
    if (price > state.diamonds) return false;
    state.addDiamonds(-price);
    item.itemPurchased = true;
    if (item.itemNr == items::kDoubleDiamonds) state.doubleDiamondsEndOfLevel = 2;
    if (item.itemNr == items::kHalfSlowPrice) state.halfPriceSlow = 0.5f;
    return true;
}

float shopAttentionChance(int diamonds) {
    // Each limit belongs to the step above it: 99 diamonds give 0.3, and 100 give 0.6.
    if (diamonds < 50) return 0;
    if (diamonds < 100) return 0.3f;
    return diamonds < 250 ? 0.6f : 0.7f;
}

}  // namespace zorbel
