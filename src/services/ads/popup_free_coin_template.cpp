/*
 * Builds the popup's node tree and fills the handles that QFPopupFreeCoin works with; its code
 * relies on them being set.
 */
#include "kit/kit.h"
#include "services/ads/popup_free_coin.h"

namespace palvoro {

void BuildFreeCoinPopup(Node& root) {
  auto& popup = root.Add<QFPopupFreeCoin>();
  const kit::PopupCard card(popup, {560, 620});
  kit::Rays(card, {0, 90}, 420);
  popup.title = card.Title("freecoin_title");
  popup.btnCloseObj = card.CloseButton(ACTION(popup, OnClick_FreeCoinClose)).node;

  Node& coins = card.body.AddChild("Coins");
  popup.coinParent = coins;
  popup.goldObj = kit::Image(coins, "coin_03", {0, 100}, {240, 240}).GetNode();
  popup.goldLb = kit::FreeText(coins, {0, -70}, kit::kTitle.Sized(68));

  // Shares its place with the gold label but lies outside the Coins node, so SetFreeCoinPopup can
  // show one and hide the other. The icon is its child and follows it.
  popup.descLbForLighting = kit::Hidden(card.Paragraph({0, -70}, 460, {}, 100));
  kit::Bob(kit::Image(*popup.descLbForLighting, "icon_lightning", {0, 170}, {200, 200}));

  const auto watch = kit::PushButton(card, kit::kGo, {0, -205}, {420, 108}, ACTION(popup, OnClick_VideoBtn),
                                     "common_watch_ad", "icon_video");
  popup.videoBtn = watch.button;
  popup.videoBtnSprite = watch.plate;
  popup.btnLbObj = watch.label->GetNode();
  popup.btnIconObj = watch.icon->GetNode();
}

}  // namespace palvoro
