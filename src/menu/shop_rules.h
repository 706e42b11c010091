#pragma once

#include <string>
#include <string_view>

namespace zorbel {

struct ShopRow;
class singleton;

/// The skin that an item stands for, as `activeSkin` spells it; empty for an upgrade.
std::string_view skinOfItem(int itemNr);

/// What the shop says to a tap on an item.
struct ShopAnswer {
    std::string message;
    /// The player has too few diamonds, and nothing has changed.
    bool refused = false;
};

/// Buys an item that is not owned, and switches an owned skin on or off. It does not save.
ShopAnswer tapShopItem(singleton& state, ShopRow& item);

/// The chance, from 0 to 1, that the shop's button draws attention to itself at a balance.
float shopAttentionChance(int diamonds);

}  // namespace zorbel
