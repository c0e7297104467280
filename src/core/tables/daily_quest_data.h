// A row of the daily quests. It stands apart from its table because the player's save holds today's row
// whole.
#pragma once

#include <string>

#include "core/data/record.h"

namespace palvoro::DataTable::Quest::QuestDataTable {

struct DailyQuestData {
  RECORD;
  int FIELD(idx);
  int FIELD(city_gidx);
  int FIELD(quest_type);  // an E_QuestType
  std::string FIELD(caption_id);
  int FIELD(need_count);
  int FIELD(min_stage);
  int FIELD(max_stage);
  int FIELD(reward_coin);
};

}  // namespace palvoro::DataTable::Quest::QuestDataTable
