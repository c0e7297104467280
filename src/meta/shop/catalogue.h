// Which products a tab of the shop shows the player now, and in which kind of slot.
#pragma once

#include "core/tables/shop_table.h"

namespace palvoro {

// A product's tap_group.
enum class ShopTab { Special = 1, Bundle, Coin };

struct ShopEntry {
  enum class Slot { Single, ForAdvertisement, Bundle };

  const ProductRow* product;
  Slot slot;
};

// In the order they are listed.
std::vector<ShopEntry> ShopEntries(ShopTab tab);

inline bool IsLimited(const ProductRow& product) { return product.product_limit == 1; }
// Whether a '_'-separated part of its product_id is this.
bool HasIdPart(const ProductRow& product, std::string_view part);
// The table writes "0" for no caption or picture; this gives an empty name instead.
inline std::string NameOrNone(const std::string& cell) { return cell == "0" ? "" : cell; }

}  // namespace palvoro
