// The gift box that shows what the pet will fetch for a bone, and credits it. EnterInit says whether there
// was a bone and, if so, gives its row; without one the box opens and nothing is granted.
#pragma once

#include "core/popup/popup.h"
#include "core/tables/reward_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

class KXPopupDogReward : public QFCommonUIPopup {
 public:
  Handle<Animator> animator;
  Handle<Node> itemObj;
  Handle<Sprite> itemSprite;
  Handle<Label> itemAmountLb;
  Handle<Label> itemNameLb;

  void HandleGameEvent(GameEvent& ge) override;

  // Nothing calls these two at present. The first shows the bone's item without an amount; the second draws
  // the day's gift, and grants and shows that.
  void ChooseBoneItems();
  void ChooseItems();

 private:
  void Load_Popup() override;
  void ShowItem(E_ItemType type, std::string amount);

  const BoneRewardRow* boneTableData = nullptr;
};

void BuildDogRewardPopup(Node& root);

}  // namespace palvoro
