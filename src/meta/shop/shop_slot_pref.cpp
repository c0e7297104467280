/*
 * Fills in one bundle and sells it. EnterInit looks the product up and sets its colours, badge,
 * contents and sold-out state; after that, changes arrive as game events or through UpdatePrice. A
 * tap on the price registers for UpdateSoldOut before the purchase starts, and the bool that event
 * carries decides whether the cover goes up. The lobby's offer uses the same class, told apart by
 * a QFSpecialPopup on the slot's own node.
 */
#include "meta/shop/shop_slot_pref.h"

#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "meta/shop/catalogue.h"
#include "meta/shop/price.h"
#include "meta/shop/special_popup.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/store/payment_manager.h"

namespace palvoro {
namespace {

// The badge of a limited offer, and that of any other.
constexpr Vec2 kMedalPlace{-292, -34}, kMedalSize{106, 132};
constexpr Vec2 kTagPlace{-279, -45}, kTagSize{112, 86};

// A sale medal is named for the price before the discount, such as "200%".
bool IsSaleMedal(const std::string& badge) { return badge.find('%') != std::string::npos; }

bool IsSpecial(const ProductRow& product) { return product.tap_group == static_cast<int>(ShopTab::Special); }

}  // namespace

void QFShopSlotPref::EnterInit(int productIdx) {
  RegisterGameEvent(GameEventType::SubscribeProductAdd);
  const ProductRow* product = Sell(productIdx);
  if (!product) return;
  backSprite->color = Color::Parse(product->bg_color).value_or(kWhite);
  effectSprite->SetPicture(NameOrNone(product->product_bg_img));
  limitedObj->SetActive(IsLimited(*product));
  if (IsLimited(*product)) StartCountdown();
  ShowBadge(*product);
  ShowContents(*product);
  // Has to follow the countdown's setup: SetSoldOut hides limitedObj, and for a limited offer the
  // SetActive above would show it again.
  if (Player().AlreadyPurchased(product->tap_group, product->product_idx)) SetSoldOut(true);
}

void QFShopSlotPref::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::SubscribeProductAdd:
      // The event names a product, so a slot ignores it unless the name is its own. The match
      // hides itself before asking for the reposition, so that the list closes up without it.
      if (ge.ReadString() != productID) return;
      SetActive(false);
      SendGameEvent(GameEventType::ShopSlotReposition);
      return;
    case GameEventType::UpdateSoldOut:
      // One answer is taken for each registration; OnClickPurchase registers again for the next
      // tap.
      UnregisterGameEvent(GameEventType::UpdateSoldOut);
      return SetSoldOut(ge.ReadBool());
    default: return ProductSlot::HandleGameEvent(ge);
  }
}

void QFShopSlotPref::UpdatePrice() {
  ProductSlot::UpdatePrice();
  const ProductRow* product = DT_KX_Shop::GetShopIapDataByIDX(tableID);
  if (!enablePurchase || !product) return;
  const std::string storeText = PaymentManager::Instance().GetPriceString(tableID);
  Price before = Price::Parse(storeText);
  LogDebug("PayStr : " + storeText);
  LogDebug("wonStr : " + before.currency);
  LogDebug(fmt::format("cashStr : {}", before.amount));
  if (!IsSaleMedal(product->additional_img)) return;

  const std::string number = Split(product->additional_img, '%').front();
  const auto percent = ParseInt(number);
  if (!percent) return LogWarning("기대하지 않은 문자열 " + number);
  // The store's text is the price to pay, and the medal scales it up to the struck one: "200%"
  // splits to "200", so an amount of 5000 becomes 10000 in the same currency.
  before.amount *= *percent / 100.0;
  originPrice->SetText(before.Text());
  originPrice->SetActive(before.amount > 0);
}

void QFShopSlotPref::ShowBadge(const ProductRow& product) {
  const std::string badge = NameOrNone(product.additional_img);
  const bool limited = IsLimited(product);
  subscribeIcon->SetActive(!badge.empty());
  subscribeIcon->SetPicture(badge);
  subscribeIcon->GetNode().position = limited ? kMedalPlace : kTagPlace;
  subscribeIcon->size = limited ? kMedalSize : kTagSize;
  // With a sale_value of 30 an ordinary tag reads "+30%". A limited offer, or a badge with a % in
  // its name, gets no text.
  discountLabel->SetText(limited || IsSaleMedal(badge) ? "" : fmt::format("+{}%", product.sale_value));
  if (IsSpecial(product)) limitedCountryLabel->SetCaption(NameOrNone(product.desc_cap));
}

void QFShopSlotPref::ShowContents(const ProductRow& product) {
  std::map<E_ItemType, int> amounts;
  std::vector<std::string> thumbnails;
  for (const ProductItemRow* item : DT_KX_Shop::GetShopItemListByRefIdx(product.product_refgidx)) {
    const auto type = static_cast<E_ItemType>(item->itm_type);
    if (type != E_ItemType::Skin) {
      amounts[type] = item->itm_v1;
    } else if (const SkinRow* skin = DT_KX_Skin::GetSkinDataByShopID(item->itm_v2)) {
      ++amounts[type];
      thumbnails.push_back(skin->thumb_name);
    }
  }
  for (const auto& [type, label] : amountLabels) {
    // Looking up a type that the bundle lacks yields zero, which hides the label's parent below.
    label->SetText(WithThousands(amounts[type]));
    label->GetNode().Parent()->SetActive(amounts[type] > 0);
  }

  if (thumbnails.empty())
    iconTexture->SetPicture(product.product_img == "coin_03" ? "shop_set00" : product.product_img);
  // Skins beyond the sprites that the template made are not drawn, though they still count in the
  // amount.
  for (size_t i = 0; i < std::min(thumbnails.size(), skinSprites.size()); ++i)
    skinSprites[i]->SetPicture(thumbnails[i]);

  std::string title = Caption(product.name_cap);
  // The suffix is for shop rows of the Special tab with two or more skins; the lobby's popup shows
  // the bare name.
  if (thumbnails.size() > 1 && IsSpecial(product) && !GetNode().Get<QFSpecialPopup>())
    title += " " + Caption(IsLimited(product) ? "caption176" : "caption177");
  slotTitleLb->SetText(title);
}

void QFShopSlotPref::SetSoldOut(bool sold) {
  UnregisterGameEvent(GameEventType::ProcessOneSecond);
  soldOutObj->SetActive(sold);
  if (sold) limitedObj->SetActive(false);
}

void QFShopSlotPref::OnClickPurchase() {
  if (!enablePurchase || soldOutObj->ActiveSelf()) return;
  RegisterGameEvent(GameEventType::UpdateSoldOut);
  Buy();
}

}  // namespace palvoro
