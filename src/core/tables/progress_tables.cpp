/*
 * Looks up levels, quest ladders, daily quests and game service achievements. The quest sheets are
 * grouped once, in Read, and a ladder's steps are then found by group and order; levels and
 * achievements are searched row by row. Past the end of the data each level getter has its own
 * fallback, whereas a missing quest step is null.
 */
#include "core/tables/progress_tables.h"

#include <limits>

#include "core/tables/loaded_table.h"

namespace palvoro {

void DT_KX_Level::Read(const TableFolder& files) { levels = files.ReadSheet("level", &LevelRow::level); }

int DT_KX_Level::GetNeedPointToNextLv(int currentLv) {
  const LevelRow* row = FirstWhere(Loaded<DT_KX_Level>().levels.All(), &LevelRow::level, currentLv);
  // A cell of 0 or less still costs one point. The value for a level without a row is the largest
  // int, so adding to it would overflow.
  return row ? std::max(row->need_point, 1) : std::numeric_limits<int>::max();
}

std::string DT_KX_Level::GetTierCaption(int currentLv) {
  const auto& levels = Loaded<DT_KX_Level>().levels.All();
  const LevelRow* row = FirstWhere(levels, &LevelRow::level, currentLv);
  // The row count serves as the highest level, which holds while levels run from 1 without a gap:
  // 50 rows make it look for level 50. A level below 1 ends up here as well.
  if (!row) row = FirstWhere(levels, &LevelRow::level, std::ssize(levels));
  return row ? row->tier_name : "";
}

void DT_KX_Quest::Read(const TableFolder& files) {
  // Not the sheet that DT_KX_Achievement reads: the two names differ only in the case of the first
  // letter, and their rows have different types.
  stepRows = files.ReadSheet<QuestStepRow>("Achievement");
  // The groups are taken from the sheet, so they must be made again whenever it is read again.
  ladders = stepRows.GroupedBy(&QuestStepRow::gidx);
  dailyRows = files.ReadSheet("dailyquest", &DailyQuestRow::idx);
  dailyQuests = dailyRows.GroupedBy(&DailyQuestRow::city_gidx);
}

const CustomDic<int, CustomList<QuestStepRow>>& DT_KX_Quest::GetQuestAchievementData() {
  return Loaded<DT_KX_Quest>().ladders;
}

const CustomDic<int, CustomList<DailyQuestRow>>& DT_KX_Quest::GetQuestDailyData() {
  return Loaded<DT_KX_Quest>().dailyQuests;
}

const QuestStepRow* DT_KX_Quest::GetCurAchievementData(int gidx, int curOrderidx) {
  return FirstWhere(GroupOf(GetQuestAchievementData(), gidx), &QuestStepRow::order_idx, curOrderidx);
}

const QuestStepRow* DT_KX_Quest::GetNextAchievementData(int gidx, int curOrderidx) {
  // Steps of a ladder need consecutive order_idx values: after step 3 it looks for 4, and null
  // means that there is none.
  return GetCurAchievementData(gidx, curOrderidx + 1);
}

int DT_KX_Quest::AchievementDataMaxCountByGidx(int gidx) {
  return std::ssize(GroupOf(GetQuestAchievementData(), gidx));
}

void DT_KX_Achievement::Read(const TableFolder& files) {
  achievements = files.ReadSheet("achievement", &AchievementRow::idx);
}

CustomList<AchievementRow> DT_KX_Achievement::GetAchievementTableDataList(std::string_view type) {
  return AllWhere(Loaded<DT_KX_Achievement>().achievements.All(), &AchievementRow::ach_type, type);
}

}  // namespace palvoro
