// The list of quests: today's at the top, then the ladders, those nearest to their next reward first.
#pragma once

#include "core/popup/popup.h"
#include "meta/quests/quest_rows.h"

namespace palvoro {

class KXPopupQuest : public QFCommonUIPopup {
 public:
  Handle<Node> parentTable;
  Handle<KXQuestDailySlotPref> dailyQuestSlot;
  Handle<Node> lockPanel;  // stands in for the ladders until they are listed

  void HandleGameEvent(GameEvent& ge) override;
  void OnClickButton_Close(bool enableAnimation) override;
  void OnClickLockAchivement();

 private:
  void Load_Popup() override;
  void Destroy_Popup() override;
  void EnterInit();

  int goldAtOpening = 0;
};

void BuildQuestPopup(Node& root);
void BuildQuestSlotPref(Node& root);

}  // namespace palvoro
