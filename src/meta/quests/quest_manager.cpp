#include "meta/quests/quest_manager.h"

namespace palvoro {

void QuestManager::UpdateQuestData(E_QuestType, int) {
  // TODO
}

void QuestManager::UpdateDailyQuestData(E_DailyQuestType, int) {
  // TODO
}

void QuestManager::SetNewDailyQuest() {
  // TODO
}

}  // namespace palvoro
