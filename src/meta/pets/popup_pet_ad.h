// Offers to turn one of the pet's bones into a hint, for an advertisement.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class QFPopupPetAd : public QFCommonUIPopup {
 public:
  Handle<Sprite> petImg;
  Handle<Label> textLabel;

  void CallBack_BoneRewardStart();

 private:
  void Load_Popup() override;
  Routine CloseSoon();
  static Routine TradeBone(Handle<QFPopupPetAd> offer, int petShopIdx);
};

void BuildPetAdPopup(Node& root);

}  // namespace palvoro
