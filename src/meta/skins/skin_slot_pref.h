// One outfit or pet in a list of them. A tap previews it. In calendar mode, which no screen uses at present,
// a tap also offers it, for whatever it is priced in.
#pragma once

#include "core/coroutine_control.h"
#include "core/tables/skin_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class KXSkinSlotPref : public CoroutineControl {
 public:
  Handle<Sprite> mainSprite;
  Handle<Sprite> bgSprite;
  Handle<Sprite> petItemSprite;  // the hint that a pet fetches
  Handle<Node> priceBg;
  Handle<Sprite> priceIconSprite;
  Handle<Label> priceLb;
  Handle<Node> selectableObj;  // marks the skin being worn
  Handle<Node> previewObj;
  Handle<Node> lockPanel;
  Handle<Label> lockLb;
  Handle<Node> achiveSprite;
  std::vector<Handle<Sprite>> kindColored;  // take the colour of the skin's wearer

  const SkinRow* skinTableData = nullptr;
  E_SkinState skinState{};
  int idx = 0;

  void Setup(const SkinRow& row, E_SkinState kind, bool isSelect, bool isLock, bool calender);
  void UpdateUI();
  void UpdateSelectable(bool on);
  void UpdateSkinPreview(int previewIdx);
  void OnClickSprite();
  void OnClickToolTip();

 private:
  void ShowPrice();
  void Offer();
  void CallBack_Purchase();
  void CallBack_GotoShop();
  void CallBack_Ad();
  static Routine StartAdPurchase(Handle<KXSkinSlotPref> slot, const SkinRow* row);

  bool isLocking = false;
  bool isCalender = false;
  bool thisSelect = false;
};

void BuildSkinSlot(Node& root);

}  // namespace palvoro
