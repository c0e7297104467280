/*
 * Fills two kinds of slot, each selling one product whose index arrives in an EnterInit event.
 * Both give up that event on receiving it, so that one sent later for another slot does not fill
 * them again, and both call Sell to set the product and its price before they use the rest of its
 * row. A limited package also hides itself when its time runs out or its product is bought, and
 * then asks for the list to be laid out anew.
 */
#include "meta/shop/dormant_slots.h"

#include "core/util/util.h"
#include "engine/base/strings.h"
#include "meta/shop/catalogue.h"
#include "platform/log.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void QFShopPackSlotPref::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType == GameEventType::EnterInit) {
    UnregisterGameEvent(GameEventType::EnterInit);
    // Read in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; with both reads inside the call, the flag could be taken before the index.
    const int productIdx = ge.ReadInt();
    EnterInit(productIdx, ge.ReadBool());
  } else if (ge.eventType == GameEventType::InAppPurchaseDone) {
    if (ge.ReadString() == productID) Withdraw();
  } else {
    ProductSlot::HandleGameEvent(ge);
  }
}

void QFShopPackSlotPref::EnterInit(int productIdx, bool limited) {
  const ProductRow* product = Sell(productIdx);
  timeObj->SetActive(limited);
  // Only a limited package signs up for the clock and for finished purchases. The direct call
  // fills in the time now instead of at the next tick.
  if (limited) {
    RegisterGameEvents({GameEventType::ProcessOneSecond, GameEventType::InAppPurchaseDone});
    UpdateRemainTime();
  }
  if (!product) return;
  titleLb->SetCaption(product->name_cap);

  const auto rows = DT_KX_Shop::GetShopItemListByRefIdx(product->product_refgidx);
  // There is room for two items. A list of none or of three is logged and leaves the item nodes as
  // they were, though title and price are already set.
  if (rows.empty() || rows.size() > items.size())
    return LogWarning(fmt::format("itemList가 너무 많거나 적습니다 : {}", rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto type = static_cast<E_ItemType>(rows[i]->itm_type);
    items[i].node->SetActive(true);
    items[i].sprite->SetPicture(LogicManager::GetItemSpriteNameByType(type));
    // Only a skin in first place gets the wider 96 by 64 picture; in second place it is 64 by 64
    // like the rest.
    items[i].sprite->size = {i == 0 && type == E_ItemType::Skin ? 96 : 64, 64};
    items[i].amountLb->SetText(type == E_ItemType::RemoveAds ? "" : WithThousands(rows[i]->itm_v1));
  }
  if (rows.size() == 1) iconTexture->SetPicture(product->product_img);
}

void QFShopPackSlotPref::UpdateRemainTime() {
  const double left = SecondsLeft();
  // Between 0 and -1 the cast below cuts the fraction off, so -0.5 still shows as zero. The slot
  // goes at -1 or less.
  if (left <= -1) return Withdraw();
  remainTimeLabel->SetText(QFUtil::ToString_HMS(static_cast<int>(left), false));
}

void QFShopPackSlotPref::Withdraw() {
  // Both the clock and a purchase can lead here, and a slot that is already hidden must not ask
  // for another layout.
  if (!GetNode().ActiveSelf()) return;
  SetActive(false);
  SendGameEvent(GameEventType::ShopSlotReposition);
}

void QFShopPackSlotPref::OnClickPurchase() const {
  Buy();
  if (enablePurchase) LogDebug("구매완료");
}

void QFShopUFOPopupSlotPref::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType != GameEventType::EnterInit) return ProductSlot::HandleGameEvent(ge);
  UnregisterGameEvent(GameEventType::EnterInit);
  const ProductRow* product = Sell(ge.ReadInt());
  if (!product) return;
  itemTexture->SetPicture(product->product_img);
  descLb->SetCaption(NameOrNone(product->desc_cap));
  tagIconSprite->SetPicture(NameOrNone(product->additional_img));

  const auto rows = DT_KX_Shop::GetShopItemListByRefIdx(product->product_refgidx);
  if (rows.size() > 1)
    LogDebug(fmt::format("아이템 리스트의 카운트가 1보다 많아서 맨 마지막을 사용하게됩니다. Count:{}",
                         rows.size()));
  if (!rows.empty()) amountLb->SetText(WithThousands(rows.back()->itm_v1));
}

void QFShopUFOPopupSlotPref::OnClickPurchase() const {
  Buy();
  if (enablePurchase) LogDebug("구매완료");
}

}  // namespace palvoro
