// Sells a bundle: as a row of the shop, or as the content of the lobby's special offer.
#pragma once

#include <map>

#include "engine/ui/sprite.h"
#include "meta/shop/product_slot.h"
#include "player/player_enums.h"

namespace palvoro {

class QFShopSlotPref : public ProductSlot {
 public:
  Handle<Label> slotTitleLb;
  Handle<Label> limitedCountryLabel;  // what a special offer is about
  Handle<Label> originPrice;          // before the discount
  Handle<Sprite> backSprite;
  Handle<Sprite> effectSprite;
  Handle<Sprite> iconTexture;
  std::vector<Handle<Sprite>> skinSprites;  // in place of the icon, when there are skins
  Handle<Sprite> subscribeIcon;             // the badge
  Handle<Label> discountLabel;
  Handle<Node> limitedObj;
  Handle<Node> soldOutObj;
  // A label's parent holds its icon too, and is hidden when the bundle has none of that item.
  std::map<E_ItemType, Handle<Label>> amountLabels;

  void EnterInit(int productIdx);
  void OnClickPurchase();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void UpdatePrice() override;
  void ShowBadge(const ProductRow& product);
  void ShowContents(const ProductRow& product);
  void SetSoldOut(bool sold);
};

void BuildBundleSlot(Node& root);

}  // namespace palvoro
