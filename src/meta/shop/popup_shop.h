// The shop: three tabs of products, each in a slot that sells it. Leaving without having bought anything
// brings up the offer of free coins.
#pragma once

#include <array>

#include "core/popup/popup.h"
#include "meta/shop/catalogue.h"

namespace palvoro {

class Layout;
class ScrollView;
class Sprite;

class QFPopupShop : public QFCommonUIPopup {
 public:
  using E_TapGroup = ShopTab;

  struct Tab {
    Handle<Sprite> background;
    Handle<Node> backBg;  // darkens a closed tab
    Handle<Node> label;
  };
  std::array<Tab, 3> tabs;  // in the order of E_TapGroup
  Handle<Sprite> backGround;
  Handle<ScrollView> scrollView;
  Handle<Layout> table;
  Handle<Animator> mainAnimator;

  // Before EnterInit. An open limited offer still brings its own tab to the front.
  void ChangeTabGroup(E_TapGroup tab) { curTab = tab; }

  void OnClickSpecialBtn() { OnClickTab(E_TapGroup::Special); }
  void OnClickBundleBtn() { OnClickTab(E_TapGroup::Bundle); }
  void OnClickCoinBtn() { OnClickTab(E_TapGroup::Coin); }
  // Only plays the closing clip, whose end calls the next one.
  void OnClickButton_Close(bool enableAnimation) override;
  void OnClickButtonCloseCallback();
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;
  void EnterInit();
  void OnClickTab(E_TapGroup tab);
  void UpdateTabUI();
  void CreateObjByState();

  E_TapGroup curTab = E_TapGroup::Coin;
};

void BuildShopPopup(Node& root);

}  // namespace palvoro
