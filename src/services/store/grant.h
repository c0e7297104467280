// Hands the player what the shop or a coupon has promised.
#pragma once

#include "core/tables/shop_table.h"
#include "core/tables/skin_table.h"

namespace palvoro {

// Every item of a product that has been paid for, and the mark of one that is sold only once.
void GrantProduct(const ProductRow& product);
// In every puzzle language, without putting it on. False when it was owned already, or has no wearer.
bool GrantSkin(const SkinRow& skin);

}  // namespace palvoro
