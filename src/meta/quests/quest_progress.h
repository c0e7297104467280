// Where the player stands in the quests, read from the save and the quest table.
#pragma once

#include "core/tables/progress_tables.h"
#include "player/records/user_data.h"

namespace palvoro {

// The count towards today's quest.
int& DailyQuestCount();
bool CanCollectDailyQuest();
bool CanCollectStep(const UserData::QuestDatas& ladder);

// The step that each ladder is on (its last, once all are collected), those nearest to their goal first.
std::vector<const QuestStepRow*> StepsByProgress();

}  // namespace palvoro
