/*
 * Fills the quest list once EnterInit arrives and keeps its rows up to date while it is open. Any
 * QuestAlarm, including the one sent after a reward is collected, redraws the rows in place; their
 * order is fixed when the list is built.
 */
#include "meta/quests/popup_quest.h"

#include "core/loading/load_manager.h"
#include "meta/quests/quest_progress.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

void KXPopupQuest::Load_Popup() {
  // Kept for comparison when the popup is destroyed, to tell whether gold changed while it was
  // open.
  goldAtOpening = Player().GetGold();
  RegisterGameEvent(GameEventType::EnterInit);
}

// The coins that would announce the gold may not have landed yet.
void KXPopupQuest::Destroy_Popup() {
  if (Player().GetGold() != goldAtOpening) SendGameEvent(GameEventType::UpdateGold);
}

void KXPopupQuest::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit: UnregisterGameEvent(GameEventType::EnterInit); return EnterInit();
    case GameEventType::QuestAlarm:
      // One ladder's reward may be a step on another.
      for (QuestRow* row : GetNode().GetAllInChildren<QuestRow>()) row->SetUI();
      return;
    default: return;
  }
}

void KXPopupQuest::EnterInit() {
  Player().CheckQuestDataAllSet();
  dailyQuestSlot->Setup();
  lockPanel->SetActive(false);
  for (const QuestStepRow* step : StepsByProgress())
    if (auto* row = LoadItem<KXQuestSlotPref>(E_PrefabName::QuestSlotPref, *parentTable))
      row->Setup(*step, *this);
  // Registered last, because a ladder's row can be redrawn only after Setup has given it a step.
  RegisterGameEvent(GameEventType::QuestAlarm);
}

void KXPopupQuest::OnClickButton_Close(bool enableAnimation) {
  QFCommonUIPopup::OnClickButton_Close(enableAnimation);
  // Gives touch control back to the game on every close that comes through here, including the one
  // from the lock button.
  LogicManager::TouchGameControl(true);
}

void KXPopupQuest::OnClickLockAchivement() {
  SendGameEvent(GameEventType::OpenUI_Skin, true);
  OnClickButton_Close(true);
}

}  // namespace palvoro
