// Two further ways to sell a product, and two empty popups meant to hold them. No screen uses any at present.
#pragma once

#include <array>

#include "core/popup/popup.h"
#include "engine/ui/sprite.h"
#include "meta/shop/product_slot.h"

namespace palvoro {

// A package of one or two items. EnterInit gives the product's index and whether it is limited.
class QFShopPackSlotPref : public ProductSlot {
 public:
  struct Item {
    Handle<Node> node;
    Handle<Sprite> sprite;
    Handle<Label> amountLb;
  };
  std::array<Item, 2> items;
  Handle<Label> titleLb;
  Handle<Node> timeObj;
  Handle<Sprite> iconTexture;  // beside a lone item

  void OnClickPurchase() const;
  void OnCreate() override { RegisterGameEvent(GameEventType::EnterInit); }
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void EnterInit(int productIdx, bool limited);
  void UpdateRemainTime() override;
  void Withdraw();
};

// One product in a popup. EnterInit gives its index.
class QFShopUFOPopupSlotPref : public ProductSlot {
 public:
  Handle<Sprite> itemTexture;
  Handle<Label> amountLb;
  Handle<Label> descLb;
  Handle<Sprite> tagIconSprite;

  void OnClickPurchase() const;
  void OnCreate() override { RegisterGameEvent(GameEventType::EnterInit); }
  void HandleGameEvent(GameEvent& ge) override;
};

class QFPopupSpellingUfo : public QFCommonUIPopup {
 public:
  void HandleGameEvent(GameEvent&) override { UnregisterGameEvent(GameEventType::EnterInit); }

 private:
  void Load_Popup() override { RegisterGameEvent(GameEventType::EnterInit); }
};

class QFPopupLimitedProduct : public QFCommonUIPopup {};

void BuildPackSlot(Node& root);
void BuildOfferPopupSlot(Node& root);
void BuildSpellingUfoPopup(Node& root);
void BuildLimitedProductPopup(Node& root);

}  // namespace palvoro
