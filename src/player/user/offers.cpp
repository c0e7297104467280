// Limited offers, and the counters that pace offers and advertisements.
#include "core/tables/shop_table.h"
#include "core/tables/table_manager.h"
#include "core/time/time_utils.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// How long ago an offer that the player has outgrown is said to have closed.
constexpr int kOutgrownSeconds = 100;

}  // namespace

// Keeps one entry per index. A new entry has no times of its own until SetLimitedItemTime sets
// them.
void UserDataManager::OpenLimitedItem(int idx) {
  if (userData && !GetlimitedItem(idx)) userData->limitedItems.push_back({.limitItemIdx = idx});
}

UserData::LimitItem* UserDataManager::GetlimitedItem(int idx) {
  auto& offers = Edit().limitedItems;
  const auto found = std::ranges::find(offers, idx, &UserData::LimitItem::limitItemIdx);
  return found == offers.end() ? nullptr : &*found;
}

std::vector<int> UserDataManager::GetLimitItemIdx() const {
  std::vector<int> indices;
  for (const UserData::LimitItem& offer : Read().limitedItems) indices.push_back(offer.limitItemIdx);
  return indices;
}

void UserDataManager::SetLimitedItemTime(int idx, float seconds) {
  OpenLimitedItem(idx);
  // Looked up after the call above, so that a first opening finds the entry just added.
  UserData::LimitItem* offer = GetlimitedItem(idx);
  if (!offer) return;
  offer->startTime = TimeUtils::NOW();
  // Counted from the stored start, not from a second reading of the clock: 3600 seconds from 12:00
  // close the offer at 13:00.
  offer->clearTime = offer->startTime.AddSeconds(seconds);
  // Rises on each call, also when an offer that is still running is started again.
  ++offer->limitedProductOpenCount;
}

// More than a query: for an outgrown offer it moves the stored closing time into the past, and
// GetLimitedItemCloseTime then reports that time. An offer needs both its entry and a row in the
// shop table to be open.
bool UserDataManager::IsOpenLimitedProduct(int idx) {
  UserData::LimitItem* offer = GetlimitedItem(idx);
  const auto* product = offer ? DT_KX_Shop::GetShopIapDataByIDX(idx) : nullptr;
  if (!product) return false;
  const DateTime now = TimeUtils::NOW();
  // Zero means no stage limit. With a limit of 50 the offer stays at last stage 50 and closes at
  // 51.
  if (product->max_stage != 0 && product->max_stage < LastStage())
    offer->clearTime = now.AddSeconds(-kOutgrownSeconds);
  return offer->clearTime >= now && !AlreadyPurchased(product->tap_group, product->product_idx);
}

bool UserDataManager::IsOpenLimitedProduct() {
  // Stops at the first open offer, so later ones are not checked or closed in this call.
  return std::ranges::any_of(GetLimitItemIdx(), [this](int idx) { return IsOpenLimitedProduct(idx); });
}

DateTime UserDataManager::GetLimitedItemCloseTime(int idx) {
  const UserData::LimitItem* offer = GetlimitedItem(idx);
  return offer ? offer->clearTime : DateTime();
}

// -1 says that the offer has no entry at all.
int UserDataManager::GetLimitedItemOpenCount(int idx) {
  const UserData::LimitItem* offer = GetlimitedItem(idx);
  return offer ? offer->limitedProductOpenCount : -1;
}

bool UserDataManager::IsSubscribeProduct(const std::string& productId) const {
  return Read().receivedSubscribeExpireList.contains(productId);
}

void UserDataManager::ResetPrevSpotUpData() { Edit().prevSpot.clear(); }
bool UserDataManager::IsAlreaySpotUp(ADTypeList kind) const { return Contains(Read().prevSpot, kind); }
void UserDataManager::SetPrevSpotUp(ADTypeList kind) { Edit().prevSpot.push_back(kind); }

const UserData::AdRate& UserDataManager::AdRates() const {
  if (!userData) LogDebug("Current UserData null");
  return Read().adRate;
}

void UserDataManager::SetShowDictionaryAD(bool show) {
  UserData& record = Edit();
  record.showDictionaryAD = show;
  // Hiding leaves the reset time as it was. Showing sets it from the device clock: at 300 seconds,
  // with 120 in the table, it becomes 420.
  if (!show) return;
  const int seconds = TableManager::GetAdsTableData(E_AdsType::ad_dictionary_time);
  record.showDictionaryResetTime = static_cast<float>(Device().clock->RealSeconds() + seconds);
}

}  // namespace palvoro
