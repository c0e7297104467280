// Describes and sells the end of advertisements. EnterInit gives the product's index.
#pragma once

#include "core/popup/popup.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class QFPopupSubscribe : public QFCommonUIPopup {
 public:
  Handle<Label> titleLabel;
  Handle<Label> descLabel;
  Handle<Label> dateLabel;
  Handle<Label> priceLabel;
  Handle<Sprite> bundleImage;  // for a product that brings more than that
  Handle<Node> adsImage;

  void OnClick_Purchase();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override { RegisterGameEvent(GameEventType::EnterInit); }
  void EnterInit(int productIdx);
  void UpdatePrice();

  int tableIDX = 0;
  std::string productID;
  bool enablePurchase = false;
};

void BuildAdRemovalPopup(Node& root);

}  // namespace palvoro
