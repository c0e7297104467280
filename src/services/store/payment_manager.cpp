/*
 * Runs purchases as two coroutines over the store. PrepareCatalogue fetches prices until the store
 * answers, and only then does InitializeCompleted let BuyProductID through. Buy waits for the
 * payment and, if it was made, reports the sale, grants the product, saves and tells the rest of
 * the game, in that order.
 */
#include "services/store/payment_manager.h"

#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "engine/base/strings.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/providers.h"
#include "services/store/grant.h"
#include "services/store/purchase_report.h"

namespace palvoro {
namespace {

constexpr float kRetrySeconds = 5;

}  // namespace

void PaymentManager::InitPurchase() {
  // std::exchange hands back the old flag, so only the first call starts the routine.
  if (!std::exchange(catalogueRequested, true)) StartRoutine(PrepareCatalogue());
}

Routine PaymentManager::PrepareCatalogue() {
  LogDebug("Builder Start.");
  std::vector<std::string> productIds;
  for (const ProductRow* product : DT_KX_Shop::GetShopIapByMarket())
    productIds.push_back(product->market_product_id);
  LogDebug("Product Added");
  LogDebug("Purchase Init");
  for (;;) {
    const auto prices = co_await Services().store->FetchPrices(productIds);
    // An empty price list is still an answer and ends the loop; only a missing one is asked for
    // again, five seconds later.
    if (prices) {
      priceList = *prices;
      break;
    }
    LogDebug("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
    co_await RealSeconds(kRetrySeconds);
  }
  LogDebug("OnInitialized : PASS");
  // Set after priceList is filled, because BuyProductID relies on the prices as soon as this is
  // true.
  InitializeCompleted = true;
  if (!priceList.empty()) SendGameEvent(GameEventType::InAppPurchasePriceUpdate);
}

std::string PaymentManager::GetPriceString(int tableIndex) const {
  const ProductRow* product = DT_KX_Shop::GetShopIapDataByIDX(tableIndex);
  // An unknown table index and a product without a price both end up at end(), and so give "0".
  const auto price = product ? priceList.find(product->market_product_id) : priceList.end();
  return price == priceList.end() ? "0" : price->second;
}

void PaymentManager::BuyProductID(const std::string& marketProductId) {
  if (!IsInitialized()) return LogWarning("BuyProductID : FAIL. Not Initialized");
  if (!priceList.contains(marketProductId))
    return LogWarning("BuyProductID : FAIL. Not purchasing product, not found or not available for purchase");
  // While one payment is under way, a second request is dropped without a message.
  if (!std::exchange(buying, true)) StartRoutine(Buy(marketProductId));
}

// The id is taken by value: the coroutine goes on after BuyProductID has returned, when the
// caller's string may be gone.
Routine PaymentManager::Buy(std::string marketProductId) {
  LogDebug("Purchasing product astchronously: " + marketProductId);
  const Payment payment = co_await Services().store->Pay(marketProductId);
  // Cleared before the outcome is looked at, so a cancelled or failed payment does not block the
  // next one.
  buying = false;
  const ProductRow* product = DT_KX_Shop::GetShopIapDataByProductID(marketProductId);
  if (payment != Payment::Paid || !product) {
    const bool cancelled = payment == Payment::Cancelled;
    LogInfo(fmt::format("OnPurchaseFailed : FAIL, Product: {}, PurchaseFailureReason: {}", marketProductId,
                        cancelled ? "UserCancelled" : "PurchasingUnavailable"));
    if (!cancelled) ShowUnstableNetwork();
    co_return;
  }

  LogDebug(fmt::format("ProcessPurchase: PASS. Product: '{}'", marketProductId));
  const std::string price = GetPriceString(product->idx);
  SendPurchaseReport(*product, price);
  LogDebug(fmt::format("Attribution: {} for {}", marketProductId, price));
  GrantProduct(*product);
  // Saved before the events go out, so their listeners run when the grant has already been handed
  // to the save.
  Player().SaveUserData();

  SendGameEvent(GameEventType::InAppPurchaseDone, marketProductId);
  purchasedSuccess = true;
  FirebaseManager::SendFireBaseLog(E_LogEventName::purchase_product, Player().LastStage());
  PlaySound(E_SESound::SE_gameplay_34);
  SendGameEvent(GameEventType::RefreshShopList);
}

void PaymentManager::RestorePurchase() const {
  LogInfo(IsInitialized() ? "RestorePurchase FAIL. Not supported on this platform. Current = Linux"
                          : "RestorePurchase FAIL. Not Initialized");
}

}  // namespace palvoro
