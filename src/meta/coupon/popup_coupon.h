// Redeems a coupon code. The coupon service alone knows which codes exist and which have been used.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/text_input.h"

namespace palvoro {

class QFPopupCoupon : public QFCommonUIPopup {
 public:
  Handle<TextInput> codeField;
  Handle<Label> ErrorLabel;

  void OnClick_Confirm();

 private:
  void Destroy_Popup() override;
  Routine SendCouponIdx(std::string code);

  RoutineHandle request;
};

void BuildCouponPopup(Node& root);

}  // namespace palvoro
