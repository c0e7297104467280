// Gold, hints and stars, and the shared switches and purchases.
#include <array>

#include "core/events/game_event_subject.h"
#include "core/sound/play_sound.h"
#include "platform/log.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

// An item that is counted in the shared record.
struct Balance {
  E_ItemType type;
  // Member function pointers let adding and spending share one path for all rows; they are called
  // on Shared().
  D_Int32 (SharedDataManager::*get)() const;
  void (SharedDataManager::*set)(D_Int32);
  GameEventType changed;
  // Null where a shortage is not logged, as for Gold.
  const char* shortage;  // for the log
};

// The size is written out and has to match the rows: a missing row would leave a zeroed entry with
// null function pointers.
constexpr std::array<Balance, 4> kBalances = {{
    {E_ItemType::Gold, &SharedDataManager::gold, &SharedDataManager::SetGold, GameEventType::UpdateGold,
     nullptr},
    {E_ItemType::Magnifying, &SharedDataManager::magniHint, &SharedDataManager::SetMagniHint,
     GameEventType::UpdateMagniHint, "가지고 있는 LightHint가 부족합니다."},
    {E_ItemType::Light, &SharedDataManager::lightHint, &SharedDataManager::SetLightHint,
     GameEventType::UpdateLightHint, "가지고 있는 ArrowHint가 부족합니다."},
    {E_ItemType::Shuffle, &SharedDataManager::shuffleHint, &SharedDataManager::SetShuffleHint,
     GameEventType::UpdateShuffleWorkHint, "가지고 있는 FireWorkHint가 부족합니다."},
}};

// Null tells the callers that the type is not counted in the shared record, as with DailyStar and
// RemoveAds. The pointer leads into the constant table and stays valid.
const Balance* BalanceOf(E_ItemType type) {
  const auto found = std::ranges::find(kBalances, type, &Balance::type);
  return found == kBalances.end() ? nullptr : &*found;
}

}  // namespace

// With loadDBItem the amount is the new total and replaces the old one; otherwise it is added.
// With 30 held and an amount of 50, the result is 50 or 80.
void UserDataManager::AddItemType(E_ItemType type, int amount, bool loadDBItem, bool gameEventOn) {
  if (!CheckUserData()) return;
  const auto added = [&](int count) { return loadDBItem ? amount : AddClamped(count, amount); };

  if (const Balance* balance = BalanceOf(type)) {
    (Shared().*balance->set)(added((Shared().*balance->get)()));
    // The count is already stored here; the switch silences only the sound and the event.
    if (!gameEventOn) return;
    if (type == E_ItemType::Gold && !AlreadyFbConnected()) PlaySound(E_SESound::SE_all_12);
    // Sent after the setter, so a listener that reads the count gets the new value.
    SendGameEvent(balance->changed);
  } else if (type == E_ItemType::DailyStar) {
    // Daily stars are kept in the user's own record, not in the shared one.
    userData->dailyStar = added(userData->dailyStar);
    if (gameEventOn) SendGameEvent(GameEventType::UpdateDailyStar);
  } else if (type == E_ItemType::RemoveAds) {
    // The amount and both switches play no part for this type, and the record is saved at once.
    SetRemoveAdState(true);
    SaveUserData();
  }
}

bool UserDataManager::SpendItemType(E_ItemType type, int amount) {
  if (!CheckUserData()) return false;
  // Stars are compared with the price but not taken off, so the total stays the same after a true
  // result. The total includes the stage stars that GetDailyStar adds.
  if (type == E_ItemType::DailyStar) {
    const bool enough = GetDailyStar() >= amount;
    if (!enough) LogDebug("가지고 있는 dailyStar가 부족합니다.");
    return enough;
  }

  const Balance* balance = BalanceOf(type);
  if (!balance) return false;
  const int count = (Shared().*balance->get)();
  // All or nothing: with 30 held and 50 asked, the count stays at 30 and no event is sent.
  if (count < amount) {
    if (balance->shortage) LogDebug(balance->shortage);
    return false;
  }
  (Shared().*balance->set)(AddClamped(count, -int64_t{amount}));
  SendGameEvent(balance->changed);
  return true;
}

bool UserDataManager::HasEnoughPrice(E_PurchaseType type, int price) const {
  switch (type) {
    case E_PurchaseType::DailyStar: return GetDailyStar() >= price;
    case E_PurchaseType::Gold: return GetGold() >= price;
    // Other purchase types have no balance to compare here, so the price is ignored.
    default: return true;
  }
}

void UserDataManager::SetRemoveAdState(bool removed) {
  Shared().SetRemovedAds(removed);
  SendGameEvent(GameEventType::OneTarget_ResolutionNow);
  // The flag is stored by now, so it holds even when there is no ADManager to take the banner
  // down.
  if (ADManager::Exists()) ADManager::Instance().RemoveBannerAd();
}

void UserDataManager::SetPushOn(bool on) {
  if (!CheckUserData()) return;
  Shared().SetPushOn(on);
  GameServiceManager::Instance().Init_NotificationManager();
}

void UserDataManager::SetAppRating(int rating) {
  if (CheckUserData()) Shared().SetAppRating(rating);
}

void UserDataManager::SetReceivedShareGiftForFireBase(UserData::ShareGifts gifts) {
  Shared().SetReceivedShareGiftForFireBase(std::move(gifts));
}

// A product is known by its tab group and its index together; the same index in another group is a
// different purchase. A group without purchases answers false.
bool UserDataManager::AlreadyPurchased(int tabGroup, int productIdx) const {
  const auto* products = Shared().alreadyPurchasedItem().Find(tabGroup);
  return products && Contains(*products, productIdx);
}

// Without a loaded record the caller gets a scrap list, so what it writes there does not reach the
// shared purchases.
UserData::Purchases& UserDataManager::GetAllAlreadyPurchasedItems() {
  return CheckUserData() ? Shared().alreadyPurchasedItem() : scrap.purchasedIAPItems;
}

// Replaces the whole set; purchases that are missing from the argument are not kept.
void UserDataManager::SetAlreadyPurchasedItemForFireBase(UserData::Purchases purchases) {
  Shared().SetPurchasedItem(std::move(purchases));
}

}  // namespace palvoro
