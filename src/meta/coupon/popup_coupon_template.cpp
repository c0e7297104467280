/*
 * Lays out the coupon popup and stores the code field and error label in QFPopupCoupon, which
 * reads one and writes the other.
 */
#include "kit/kit.h"
#include "meta/coupon/popup_coupon.h"

namespace palvoro {

void BuildCouponPopup(Node& root) {
  auto& popup = root.Add<QFPopupCoupon>();
  const kit::PopupCard card(popup, {580, 580});
  card.Title("coupon_title");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  kit::Bob(kit::Image(card, "icon_coupon", {0, 135}, {160, 160}));
  popup.codeField = kit::TextField(card, {0, 0}, {490, 92}, "coupon_code");
  // Submitting the field runs the same handler as the button, so both meet the same checks.
  popup.codeField->onSubmit = ACTION(popup, OnClick_Confirm);
  popup.ErrorLabel = kit::Text(card, {0, -88}, {500, 70}, kit::kSmall.Sized(26).In(kit::kCoral.lip));
  card.Button(kit::kGo, {0, -188}, ACTION(popup, OnClick_Confirm), "coupon_redeem");
}

}  // namespace palvoro
