/*
 * Plays the part of a shop with the shop table and a dialog. FetchPrices and Pay both wait a frame
 * before they answer, and both give up when the device is offline. Pay turns the player's choice
 * in the dialog into Paid, Cancelled or Failed.
 */
#include "services/local/practice_store.h"

#include "core/popup/dialogs.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/shop_table.h"
#include "engine/runtime.h"
#include "platform/device.h"

namespace palvoro {

Task<std::optional<Store::Prices>> PracticeStore::FetchPrices(std::vector<std::string> productIds) {
  co_await NextFrame();
  if (!Device().Reachable()) co_return std::nullopt;
  Prices prices;
  // A product that the table does not know is left out of the reply, so there may be fewer prices
  // than ids.
  for (const std::string& id : productIds)
    if (const ProductRow* product = DT_KX_Shop::GetShopIapDataByProductID(id))
      prices[id] = product->label_pricetag;
  co_return prices;
}

Task<Payment> PracticeStore::Pay(std::string productId) {
  co_await NextFrame();
  const ProductRow* product = DT_KX_Shop::GetShopIapDataByProductID(productId);
  if (!product || !Device().Reachable()) co_return Payment::Failed;

  // Shared between the button's callback and this routine, so the flag lives as long as either
  // needs it.
  const auto accepted = std::make_shared<bool>(false);
  const Handle<QFPopupTwoButton> dialog = PopupManager::Instance().LoadPopup_TwoButton(
      Caption("practice_title"),
      fmt::format("{} · {}\n{}", Caption(product->name_cap), product->label_pricetag,
                  Caption("practice_text")),
      Caption("practice_accept"), Caption("caption039"), [accepted] { *accepted = true; });
  // Any way of closing ends the wait; unless the accept button set the flag, it counts as
  // cancelled.
  co_await Until([dialog] { return !dialog || dialog->IsClosing(); });
  if (!*accepted) co_return Payment::Cancelled;
  // The connection may have gone while the dialog was open, so it is tested again.
  co_return Device().Reachable() ? Payment::Paid : Payment::Failed;
}

}  // namespace palvoro
