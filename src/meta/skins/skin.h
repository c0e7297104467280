// The screen of outfits and pets: try one on, read what it does, buy it for gold or put it on. It takes the
// lobby's place, and EnterInit names its first tab.
#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "meta/skins/skin_browser.h"

namespace palvoro {

class KXSkin : public SkinBrowser {
 public:
  Handle<Label> totalStarCountLb;

  // About the skin being previewed.
  Handle<Label> nameLb;
  Handle<Label> firstTitleLb;
  Handle<Label> firstDescLb;
  Handle<Label> firstDesc2Lb;
  Handle<Label> secondDescLb;
  Handle<Sprite> skillIcon;  // an outfit's flag, or the hint that a pet fetches
  Handle<Node> skinMissionBonusPart;
  Handle<Label> timeMissionLb;
  Handle<Label> wrongMissionlb;
  Handle<Label> tryMissionLb;
  Handle<Node> petAvilityPart;
  Handle<Sprite> petItemSprite;
  Handle<Label> PetLb;

  // The button that buys it or puts it on.
  Handle<Sprite> btnSprite;
  Handle<BoxCollider> btnCol;
  Handle<Label> commonBtnLb;
  Handle<Node> costObj;
  Handle<Sprite> costIcon;
  Handle<Label> costLb;
  Handle<Node> achieveObj;
  Handle<Tween> purchaseBtnScale;
  std::vector<Handle<Tween>> btnScaler;

  void OnClickPurchaseBtn();
  void OnClickShop();
  void OnClick_SkinTuto();
  void OnClickMissionTuto();

  void OnCreate() override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void EnterInit(E_SkinState firstTab);
  void OnClickTab(E_SkinState kind) override;
  void OnSlotTapped(GameEvent& ge);
  void UpdateSelect(int idx);
  void CallBack_Purchase(const SkinRow* skin);
  Routine PulseButtons();

  // The panel, in skin_panel.cpp.
  void Preview(const SkinRow& row) override;
  void DescribePet(const SkinRow& pet);
  void DescribeOutfit(const SkinRow& outfit);
  void UpdatePurchaseButton(const SkinRow& skin);
  Routine PulsePurchaseButton();

  const SkinRow* previewSkinData = nullptr;
  int purchaseBtnScaleCount = 0;
};

void BuildSkinScreen(Node& root);
// Explains an outfit's mission bonuses.
void BuildMissionBonusPopup(Node& root);

}  // namespace palvoro
