/*
 * Takes in counts from play, passes them to the player's record or to the daily counter, and then
 * checks for rewards that can be collected. Both update methods end in that check, which stores
 * the alarm and sends it on, so callers need not do so themselves.
 */
#include "meta/quests/quest_manager.h"

#include "core/events/game_event_subject.h"
#include "engine/base/random.h"
#include "meta/quests/quest_progress.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"

namespace palvoro {

void QuestManager::UpdateQuestData(E_QuestType type, int value) {
  // The daily counter lives in the same dictionary as the ladders but is kept out of this path;
  // UpdateDailyQuestData is the one that adds to it.
  if (UserData* record = Player().CurrentRecord(); record && type != E_QuestType::DailyQuest)
    UserDataManager::UpdateQuestData(type, value, *record);
  CheckCanReceiveQuestReward();
}

void QuestManager::UpdateDailyQuestData(E_DailyQuestType type, int value) {
  const DailyQuestRow* quest = Player().TodayDailyQuest();
  if (!quest) return;
  if (quest->quest_type == static_cast<int>(type)) DailyQuestCount() = AddClamped(DailyQuestCount(), value);
  CheckCanReceiveQuestReward();
}

void QuestManager::CheckCanReceiveQuestReward() {
  bool waiting = CanCollectDailyQuest();
  for (const auto& [type, ladder] : Player().GetQuestDataDict())
    waiting |= type != E_QuestType::DailyQuest && CanCollectStep(ladder);
  Player().SetAlarmDataDict(E_Alarm::Achieve, waiting);
  // Sent even when nothing is waiting, so that listeners can clear an earlier alarm and open rows
  // can redraw.
  SendGameEvent(GameEventType::QuestAlarm, waiting);
}

void QuestManager::SetNewDailyQuest() {
  UserDataManager& player = Player();
  player.SetDailyQuestClear(false);
  DailyQuestCount() = 0;

  // Read before the new quest is set. If no candidate is left, the old quest stays, with its count
  // and its collected mark already cleared.
  const int yesterdays = player.TodayDailyQuest() ? player.TodayDailyQuest()->idx : 0;
  CustomList<DailyQuestRow> candidates;
  for (const auto& [group, quests] : DT_KX_Quest::GetQuestDailyData())
    for (const DailyQuestRow* quest : quests)
      if (quest->max_stage >= player.LastStage() && quest->idx != yesterdays) candidates.push_back(quest);
  if (!candidates.empty())
    player.SetTodayDailyQuest(*candidates[Rng().Range(0, static_cast<int>(candidates.size()))]);
}

}  // namespace palvoro
