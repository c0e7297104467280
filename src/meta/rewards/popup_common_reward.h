// Shows one reward coming out of a gift box, and grants it. Most one-off rewards pass through it. However the
// popup ends, the reward is granted once and the caller's callback runs once.
#pragma once

#include "core/popup/popup.h"
#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/player_enums.h"

namespace palvoro {

class KXPopupCommonReward : public QFCommonUIPopup {
 public:
  Handle<Animator> animator;  // its clip shows the item and calls GiveRewards
  Handle<Node> itemObj;
  Handle<Label> itemAmountLb;
  Handle<Sprite> itemSprite;
  Handle<Sprite> itemShadowSprite;

  // For the opener to call at once. `callBack` runs when the popup closes.
  void InitPopup(E_ItemType type, int count, Callback callBack = {});
  void GiveRewards();
  void OnClickButton_Close(bool enableAnimation) override;
  void HandleGameEvent(GameEvent& ge) override;

 private:
  void Load_Popup() override { itemObj->SetActive(false); }
  void Destroy_Popup() override;
  void StartShowItem();
  void Finish();

  E_ItemType rewardItemType = E_ItemType::None;
  int rewardCount = 0;
  Callback onFinishedCallBack;
  bool isEndReward = false;
};

void BuildCommonRewardPopup(Node& root);

}  // namespace palvoro
