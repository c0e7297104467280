/*
 * Picks the products for one tab of the shop and the kind of slot each gets. ShopEntries goes
 * through the market's products, keeps those whose tap_group is the tab, and asks SlotFor, where
 * an empty result leaves the product out. The answer depends on the player's stage, purchases and
 * open offers at the time of the call, so the list has to be asked for again when these change.
 */
#include "meta/shop/catalogue.h"

#include <algorithm>

#include "core/time/time_utils.h"
#include "engine/base/strings.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// A special offer that was bought stays, sold out, until its time is up.
bool SpecialIsShown(const ProductRow& product) {
  const int stage = Player().LastStage();
  // Both ends count as inside: with 10 and 20 in the table, stages 10 and 20 pass and 21 does not.
  if (stage < product.min_stage || stage > product.max_stage) return false;
  if (!IsLimited(product)) return true;
  return (Player().AlreadyPurchased(product.tap_group, product.product_idx) ||
          Player().IsOpenLimitedProduct(product.idx)) &&
         Player().GetLimitedItemCloseTime(product.idx) >= TimeUtils::NOW();
}

std::optional<ShopEntry::Slot> SlotFor(const ProductRow& product, ShopTab tab) {
  using enum ShopEntry::Slot;
  const auto when = [](bool shown, ShopEntry::Slot slot) {
    return shown ? std::optional(slot) : std::nullopt;
  };
  if (Player().IsSubscribeProduct(product.market_product_id)) return {};
  if (product.max_stage != 0 && product.min_stage > Player().LastStage()) return {};

  // HasIdPart matches whole parts only, so each spelling needs its own test.
  const bool removesAds = HasIdPart(product, "removead") || HasIdPart(product, "removeads");
  if (tab == ShopTab::Special)
    return removesAds ? when(!Player().GetRemoveAdState(), Single) : when(SpecialIsShown(product), Bundle);
  if (tab == ShopTab::Bundle && removesAds) return Single;
  // An offer that was bought no longer counts as open.
  const bool onSale = !IsLimited(product) || Player().IsOpenLimitedProduct(product.idx);
  if (tab == ShopTab::Bundle) return when(onSale, Bundle);
  return when(onSale, HasIdPart(product, "ad") ? ForAdvertisement : Single);
}

}  // namespace

std::vector<ShopEntry> ShopEntries(ShopTab tab) {
  std::vector<ShopEntry> entries;
  for (const ProductRow* product : DT_KX_Shop::GetShopIapByMarket()) {
    if (product->tap_group != static_cast<int>(tab)) continue;
    if (const auto slot = SlotFor(*product, tab)) entries.push_back({product, *slot});
  }
  // The sort is stable, so products with an equal order_idx keep the order in which the table gave
  // them.
  std::ranges::stable_sort(entries, {}, [](const ShopEntry& entry) { return entry.product->order_idx; });
  return entries;
}

bool HasIdPart(const ProductRow& product, std::string_view part) {
  // Comparing whole parts means that "ad" is found in "coin_ad_1" but not in "coin_removead".
  return std::ranges::count(Split(product.product_id, '_'), part) > 0;
}

}  // namespace palvoro
