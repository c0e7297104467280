// Quest progress and the lobby's red dots.
#include "core/time/time_utils.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// The run of play days is forgiving: only a gap that crosses into another month can break it.
bool ContinuesRun(const UserData::QuestDatas& run, const DateTime& today) {
  // Covers the step over a month's end: 31 January followed by 1 February continues the run.
  const bool endedLastMonth = run.lastDay == DateTime::DaysInMonth(run.lastYear, run.lastMonth);
  // A last day of 0 means no play day is recorded yet. From 3 to 20 March the run holds, since the
  // month is the same; from 28 February to 5 March 2025 it breaks.
  return run.lastDay == 0 || run.lastDay == today.Day() - 1 || run.lastMonth == today.Month() ||
         (endedLastMonth && today.Day() == 1);
}

}  // namespace

void UserDataManager::CheckQuestDataAllSet() {
  if (CheckUserData()) CompleteQuestEntries(*userData);
}

// Leaves the last-day fields alone, so the date stamped by DailyDataReset and the run of play days
// survive a change of progress.
void UserDataManager::SetQuestDataDict(E_QuestType type, int gidx, int curOrderidx, int value,
                                       bool allClear) {
  UserData::QuestDatas& quest = GetQuestDataDict()[type];
  quest.gidx = gidx;
  quest.curOrderidx = curOrderidx;
  quest.curValue = value;
  quest.allClear = allClear;
}

void UserDataManager::SetQuestDataDictForFireBase(UserData::Quests quests) {
  Edit().questDataDict = std::move(quests);
}

// Works on the record it is given, which need not be the loaded one.
void UserDataManager::UpdateQuestData(E_QuestType type, int value, UserData& record) {
  CompleteQuestEntries(record);
  UserData::QuestDatas* quest = record.questDataDict.Find(type);
  if (!quest) return;
  // Holds the latest value instead of a sum: 7 followed by 12 gives 12, not 19.
  if (type == E_QuestType::StageClear) quest->curValue = 0;
  if (type == E_QuestType::ContinuityGame) {
    const DateTime today = TimeUtils::NOW();
    if (!ContinuesRun(*quest, today)) quest->curValue = 0;
    // Stamped after the check, which still needs the previous play day.
    SetLastDay(*quest, today);
  }
  quest->curValue = AddClamped(quest->curValue, value);
}

// The type is copied from the quest in the same step so that the two fields agree.
void UserDataManager::SetTodayDailyQuest(const UserData::DailyQuest& quest) {
  UserData& record = Edit();
  record.todayQuest = quest;
  record.currentDailyQuestType = quest.quest_type;
}

void UserDataManager::SetAlarmDataDict(E_Alarm alarm, bool on) { Edit().alarmDataDict[alarm] = on; }

}  // namespace palvoro
