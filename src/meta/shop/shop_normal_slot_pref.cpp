/*
 * Fills a row of the shop from its EnterInit event and answers a tap in one of three ways: an
 * advertisement watched for a reward, the popup that sells the end of advertisements, or a direct
 * purchase. EnterInit stores which of them applies, and OnClickPurchase goes by that. The
 * advertisement runs as a routine that can outlive the slot, so it checks the slot again before
 * touching it.
 */
#include "meta/shop/shop_normal_slot_pref.h"

#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "core/tables/tuning_tables.h"
#include "meta/shop/catalogue.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/popup_free_coin.h"

namespace palvoro {
namespace {

int DailyAdLimit() { return DT_KX_Constraints::GetConstraints(Constraints::ad_limit); }

bool IsAdRemoval(const ProductItemRow* item) {
  return item && item->itm_type == static_cast<int>(E_ItemType::RemoveAds);
}

}  // namespace

void QFShopNormalSlotPref::HandleGameEvent(GameEvent& ge) {
  if (ge.eventType != GameEventType::EnterInit) return ProductSlot::HandleGameEvent(ge);
  UnregisterGameEvent(GameEventType::EnterInit);
  const int productIdx = ge.ReadInt();
  EnterInit(productIdx, ge.ReadBool());
}

void QFShopNormalSlotPref::EnterInit(int productIdx, bool isAd) {
  isPurchaseAd = isAd;
  adBtnObj->SetActive(isAd);
  cashBtnObj->SetActive(!isAd);
  if (isAd) UpdateAdRewardUI();
  const ProductRow* product = Sell(productIdx);
  if (!product) return;

  backSprite->color = Color::Parse(product->bg_color).value_or(kWhite);
  additionalSprite->SetPicture(NameOrNone(product->additional_img));
  additionalSprite->SetActive(product->additional_img != "0");
  discountLabel->SetText(fmt::format("+{}%", product->sale_value));
  limitedObj->SetActive(IsLimited(*product));
  // Has to follow Sell, because the closing time is looked up by the tableID set there.
  if (IsLimited(*product)) StartCountdown();

  const auto items = DT_KX_Shop::GetShopItemListByRefIdx(product->product_refgidx);
  // With no items shopItemList stays null, and OnClickPurchase then does nothing.
  if (items.empty()) return;
  shopItemList = items.front();
  // One such item anywhere in the list is enough here, while the picture goes by the first item
  // alone. With coins first and the end of advertisements second, the row shows ItemObj, yet a tap
  // opens the subscribe popup.
  endsAdvertisements = std::ranges::any_of(items, IsAdRemoval);
  (IsAdRemoval(shopItemList) ? AdObj : ItemObj)->SetActive(true);
  itemSprite->SetPicture(product->product_img);
  itemAmoundLb->SetText(WithThousands(shopItemList->itm_v1));
  if (isAd) itemAmoundLb->color = xLb->color = kWhite;
}

void QFShopNormalSlotPref::UpdateAdRewardUI() {
  // Counts down what is left: a limit of 5 with 2 already watched shows "3/5".
  adLb->SetText(fmt::format("{}/{}", DailyAdLimit() - Player().ShopAdRewardCount(), DailyAdLimit()));
}

void QFShopNormalSlotPref::OnClickPurchase() {
  if (!enablePurchase || !shopItemList) return;
  if (isPurchaseAd) {
    if (Player().ShopAdRewardCount() >= DailyAdLimit()) return ShowNotice(Caption("caption165"));
    // On the manager: an offer that runs out during the advertisement takes every slot with it.
    ADManager::Instance().StartRoutine(StartGiveAdMoney(this, shopItemList));
  } else if (endsAdvertisements) {
    LoadPopup(E_PopupPrefab::QF_4014_0_Popup_Subscribe);
    // Must come after the load, as the popup signs up for EnterInit in Load_Popup and would miss
    // an event sent earlier.
    SendGameEvent(GameEventType::EnterInit, tableID);
  } else {
    Buy();
  }
}

// Static and given a handle because the slot may be destroyed while the routine waits. The reward
// is passed separately, so it can be granted without the slot.
Routine QFShopNormalSlotPref::StartGiveAdMoney(Handle<QFShopNormalSlotPref> slot,
                                               const ProductItemRow* reward) {
  const bool earned = co_await WatchRewardedAd(ADType::GetLimitCoin);
  // Looked up after the wait, since the shop may have closed meanwhile. In that case the reward is
  // still counted and granted, and only the animation is left out.
  Node* shop = Game().GetCurrentGameObject(E_CurrentUI::Shop);
  if (shop) SendGameEvent(GameEventType::Set_CommonUIDirect, E_CurrentUI::Shop);
  if (!earned) co_return;

  QFPopupFreeCoin::LogAdReward("Popup_Shop", fmt::format("Coin {}", reward->itm_v1));
  Player().SetShopAdRewardCount(Player().ShopAdRewardCount() + 1);
  Player().AddItemType(static_cast<E_ItemType>(reward->itm_type), reward->itm_v1, false, true);
  if (!shop) co_return;

  // The shop can still be open although this slot is gone, for instance after a rebuild of the
  // list. The shop's node then stands in for the slot's picture in the animation.
  const bool survived = slot && !slot->GetNode().IsDestroyed();
  Logic().MovingCurveGold(survived ? &slot->itemSprite->GetNode() : shop, shop,
                          Logic().goldAnimController.goldCount_gAnim, false);
  if (survived)
    slot->UpdateAdRewardUI();
  else
    SendGameEvent(GameEventType::RefreshShopList);  // its successor shows the old count
}

void QFShopNormalSlotPref::ButProductTestCallback() {
  Player().AddItemType(E_ItemType::RemoveAds, 1, false, true);
}

}  // namespace palvoro
