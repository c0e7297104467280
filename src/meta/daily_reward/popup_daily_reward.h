// The lobby's greeting of the day: up to three gift boxes. The first is free and each further one costs an
// advertisement. Whichever box is picked holds the next gift of the day's draw, granted the moment it opens.
#pragma once

#include <array>

#include "core/effects/animation_event.h"
#include "core/popup/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/player_enums.h"

namespace palvoro {

class QFPopupDailyReward : public QFCommonUIPopup {
 public:
  static constexpr int kBoxCount = 3;
  static constexpr char kIdleState[] = "box_open_idle";
  // Positions count from the left, and from 1.
  static std::string OpenState(int position);

  // An item's picture, over a copy in the theme's colour. Gold has the one layer only.
  struct ItemIcon {
    Handle<Sprite> icon;
    Handle<Sprite> iconShadow;

    void Show(E_ItemType type) const;
  };
  struct Box {
    Handle<Button> gift;
    ItemIcon content;  // takes the place of the opened box
  };

  std::array<Box, kBoxCount> boxes;
  Handle<Node> ItemObj;  // the opening clips show this and correctBtn
  Handle<Node> correctBtn;
  Handle<Node> adContinueObj;
  Handle<Node> closeBtn;  // waits for the first box, since the gift is offered only once a day
  ItemIcon item;
  Handle<Label> ItemNameLb;
  Handle<Label> ItemAmountLb;
  Handle<Animator> animator;
  Handle<QFAnimationEvent> animEvent;

  void HandleGameEvent(GameEvent& ge) override;

  void OnClickGiftOne() { OpenBox(1); }
  void OnClickGiftTwo() { OpenBox(2); }
  void OnClickGiftThr() { OpenBox(3); }
  void OnClickADContinue() { StartRoutine(CheckAdReward()); }
  void OnClickClose();

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;

  void EnterInit();
  void OpenBox(int position);
  void ChooseItems();
  void OpenBoxCallbackForSound();
  void GetRandomIem();
  Routine CheckAdReward();
  void OfferBoxes();
  void AllGiftsEnableState(bool enabled);

  std::vector<std::pair<E_ItemType, int>> gifts;  // in the order drawn
  int continueCount = 0;                          // boxes opened so far
  int selectedPosition = 0;
  E_ItemType getItemType = E_ItemType::None;
  bool grantedGold = false;
};

void BuildDailyRewardPopup(Node& root);

}  // namespace palvoro
