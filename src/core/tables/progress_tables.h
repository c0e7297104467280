// The goals that the player works towards: levels, quests, and the achievements of the game services.
#pragma once

#include <string_view>

#include "core/data/record.h"
#include "core/tables/daily_quest_data.h"
#include "core/tables/sheet.h"

namespace palvoro {

namespace DataTable::Level::LevelDatatable {
struct LevelData {
  RECORD;
  int FIELD(level);
  int FIELD(need_point);         // to reach the next level
  std::string FIELD(tier_name);  // a caption
};
}  // namespace DataTable::Level::LevelDatatable
using LevelRow = DataTable::Level::LevelDatatable::LevelData;

class DT_KX_Level {
 public:
  // For a level without a row, more points than anyone can have.
  static int GetNeedPointToNextLv(int currentLv);
  // For a level without a row, the highest level's tier.
  static std::string GetTierCaption(int currentLv);

  void Read(const TableFolder& files);

 private:
  Sheet<LevelRow> levels;
};

namespace DataTable::Quest::QuestDataTable {
// One step of a ladder of quests.
struct AchievementData {
  RECORD;
  std::string FIELD(caption_id);
  int FIELD(gidx);
  int FIELD(quest_type);  // an E_QuestType
  int FIELD(order_idx);
  int FIELD(need_count);
  int FIELD(reward_type);  // an E_ItemType
  int FIELD(reward_v1);    // the amount
  int FIELD(reward_v2);    // a skin's shop index
  int FIELD(ingame_notice);
};
}  // namespace DataTable::Quest::QuestDataTable
using QuestStepRow = DataTable::Quest::QuestDataTable::AchievementData;
using DailyQuestRow = DataTable::Quest::QuestDataTable::DailyQuestData;

class DT_KX_Quest {
 public:
  static const CustomDic<int, CustomList<QuestStepRow>>& GetQuestAchievementData();
  static const CustomDic<int, CustomList<DailyQuestRow>>& GetQuestDailyData();
  static const QuestStepRow* GetCurAchievementData(int gidx, int curOrderidx);
  static const QuestStepRow* GetNextAchievementData(int gidx, int curOrderidx);
  static int AchievementDataMaxCountByGidx(int gidx);

  void Read(const TableFolder& files);

 private:
  Sheet<QuestStepRow> stepRows;
  CustomDic<int, CustomList<QuestStepRow>> ladders;
  Sheet<DailyQuestRow> dailyRows;
  CustomDic<int, CustomList<DailyQuestRow>> dailyQuests;
};

namespace DataTable::Achievement::AchievementTable {
struct Data {
  RECORD;
  int FIELD(idx);
  std::string FIELD(ach_group);
  std::string FIELD(ach_type);
  int FIELD(ach_value);
  std::string FIELD(ios_code);
  std::string FIELD(android_code);
};
}  // namespace DataTable::Achievement::AchievementTable
using AchievementRow = DataTable::Achievement::AchievementTable::Data;

class DT_KX_Achievement {
 public:
  // The type is "stage_clear", "dailypuzzle_clear" or "high_score".
  static CustomList<AchievementRow> GetAchievementTableDataList(std::string_view type);

  void Read(const TableFolder& files);

 private:
  Sheet<AchievementRow> achievements;
};

}  // namespace palvoro
