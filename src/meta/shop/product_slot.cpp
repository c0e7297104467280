/*
 * Keeps the price, countdown and purchase of one product for the slots built on it. Sell has to
 * come first, since the price, the closing time and Buy all go by the tableID and productID it
 * stores. After that, events from the store and the clock keep the labels up to date.
 */
#include "meta/shop/product_slot.h"

#include "core/time/time_utils.h"
#include "kit/text.h"
#include "meta/shop/price.h"
#include "player/user_data_manager.h"
#include "services/store/payment_manager.h"

namespace palvoro {

void ProductSlot::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::InAppPurchasePriceUpdate) UpdatePrice();
  if (ge.eventType == GameEventType::ProcessOneSecond) UpdateRemainTime();
}

const ProductRow* ProductSlot::Sell(int productIdx) {
  const ProductRow* product = DT_KX_Shop::GetShopIapDataByIDX(productIdx);
  tableID = productIdx;
  productID = product ? product->market_product_id : "";
  RegisterGameEvent(GameEventType::InAppPurchasePriceUpdate);
  UpdatePrice();
  return product;
}

void ProductSlot::UpdatePrice() { enablePurchase = ShowStorePrice(*cashLb, tableID) && !productID.empty(); }

void ProductSlot::Buy() const {
  if (enablePurchase) PaymentManager::Instance().BuyProductID(productID);
}

void ProductSlot::StartCountdown() {
  RegisterGameEvent(GameEventType::ProcessOneSecond);
  remainTimeLabel->SetText(kit::ClockText(SecondsLeft()));
}

void ProductSlot::UpdateRemainTime() {
  remainTimeLabel->SetText(kit::ClockText(SecondsLeft()));
  if (SecondsLeft() >= 0) return;
  // Without this, each further second would ask for another rebuild for as long as the slot
  // exists.
  UnregisterGameEvent(GameEventType::ProcessOneSecond);
  SendGameEvent(GameEventType::RefreshShopList);
}

double ProductSlot::SecondsLeft() const {
  // Positive while the offer runs and negative once its closing time has passed.
  return Player().GetLimitedItemCloseTime(tableID).SecondsSince(TimeUtils::NOW());
}

}  // namespace palvoro
