/*
 * Fills the popup that sells the end of advertisements and passes a tap on to the store. EnterInit
 * brings the product's index, from which the texts, pictures and price are set; later price events
 * only refresh the price and whether buying is possible. When a finished purchase carries this
 * product's ID, the popup closes itself.
 */
#include "meta/shop/popup_subscribe.h"

#include "core/game_log.h"
#include "core/tables/caption_table.h"
#include "meta/shop/catalogue.h"
#include "meta/shop/price.h"
#include "services/store/payment_manager.h"

namespace palvoro {

void QFPopupSubscribe::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit:
      UnregisterGameEvent(GameEventType::EnterInit);
      return EnterInit(ge.ReadInt());
    case GameEventType::InAppPurchasePriceUpdate: return UpdatePrice();
    case GameEventType::InAppPurchaseDone:
      if (ge.ReadString() == productID) OnClickButton_Close(true);
      return;
    default: return;
  }
}

void QFPopupSubscribe::EnterInit(int productIdx) {
  constexpr int kDaysShown = 7;
  tableIDX = productIdx;
  const ProductRow* product = DT_KX_Shop::GetShopIapDataByIDX(productIdx);
  if (!product) return QFLogError(fmt::format("상점 테이블 정보가 없습니다. ID : {}", productIdx));
  // Comes after the check for a missing row, so a popup without a product never reacts to prices
  // or purchases.
  RegisterGameEvents({GameEventType::InAppPurchaseDone, GameEventType::InAppPurchasePriceUpdate});

  productID = product->market_product_id;
  titleLabel->SetCaption(product->name_cap);
  descLabel->SetCaption("caption146");
  dateLabel->SetText(Caption("caption147", kDaysShown));
  // The caption's name decides first. Only when it lacks "ads" does the product_id count, and
  // there "removeads" must be a whole part.
  const bool namedForAds = product->name_cap.find("ads") != std::string::npos;
  adsImage->SetActive(namedForAds);
  if (!namedForAds && HasIdPart(*product, "removeads")) bundleImage->SetPicture(product->product_img);
  UpdatePrice();
}

void QFPopupSubscribe::UpdatePrice() { enablePurchase = ShowStorePrice(*priceLabel, tableIDX); }

void QFPopupSubscribe::OnClick_Purchase() {
  if (enablePurchase) PaymentManager::Instance().BuyProductID(productID);
}

}  // namespace palvoro
