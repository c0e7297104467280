// A row of the shop that sells one thing: coins, the end of advertisements, or free coins for watching one.
// It waits for EnterInit with the product's index and whether it is paid for by an advertisement.
#pragma once

#include "engine/ui/sprite.h"
#include "meta/shop/product_slot.h"

namespace palvoro {

class QFShopNormalSlotPref : public ProductSlot {
 public:
  Handle<Sprite> backSprite;
  Handle<Node> ItemObj;
  Handle<Sprite> itemSprite;
  Handle<Label> itemAmoundLb;
  Handle<Label> xLb;
  Handle<Node> AdObj;  // in place of ItemObj, for the end of advertisements
  Handle<Sprite> additionalSprite;
  Handle<Label> discountLabel;
  Handle<Node> limitedObj;
  Handle<Node> cashBtnObj;
  Handle<Node> adBtnObj;
  Handle<Label> adLb;  // how many of today's advertisements are left

  void OnClickPurchase();
  // Nothing calls these two at present.
  void BuyProductCallback() const { Buy(); }
  static void ButProductTestCallback();

  void OnCreate() override { RegisterGameEvent(GameEventType::EnterInit); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void EnterInit(int productIdx, bool isAd);
  void UpdateAdRewardUI();
  static Routine StartGiveAdMoney(Handle<QFShopNormalSlotPref> slot, const ProductItemRow* reward);

  const ProductItemRow* shopItemList = nullptr;  // the product's first item
  bool isPurchaseAd = false;
  bool endsAdvertisements = false;
};

void BuildSingleItemSlot(Node& root);

}  // namespace palvoro
