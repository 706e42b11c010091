#pragma once

#include <string_view>

namespace zorbel {

struct ShopRow;
class singleton;

/// The skin that an item stands for, as `activeSkin` spells it; empty for an upgrade.
std::string_view skinOfItem(int itemNr);

/// Charges for an item, marks it as owned and applies an upgrade's effect. False, with nothing changed, when
/// the player has too few diamonds. It does not save.
bool buyShopItem(singleton& state, ShopRow& item);

/// The chance, from 0 to 1, that the shop's button draws attention to itself at a balance.
float shopAttentionChance(int diamonds);

}  // namespace zorbel
