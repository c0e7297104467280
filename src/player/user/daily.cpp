// The turn of the day, and the records of the daily-puzzle calendar.
#include "core/common.h"
#include "core/time/time_utils.h"
#include "meta/quests/quest_manager.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

// Resets what lasts for one day and files the calendar days under text keys built from their
// dates. DailyDataReset drives the turn: it checks the reward time, stamps the date, resets the
// counters and ends in DailyPuzzleInit, which also empties the calendar when the month has
// changed. A board takes two steps: it is set as the current list, then copied under its day and
// difficulty. The words of the board in play sit under one shared key in five lists, so they are
// forgotten together before another daily board uses that key.
void ForgetDailyWords(UserData& record) {
  record.bonusWordList.erase(QFCommon::DAILY_PUZZLE_KEY);
  record.savedBonusWordList.erase(QFCommon::DAILY_PUZZLE_KEY);
  record.correctAnswerList.erase(QFCommon::DAILY_PUZZLE_KEY);
  record.openedStageSlotList.erase(QFCommon::DAILY_PUZZLE_KEY);
  record.receivedGoldList.erase(QFCommon::DAILY_PUZZLE_KEY);
}

bool IsLastDay(const UserData::QuestDatas& quest, const DateTime& day) {
  return quest.lastDay == day.Day() && quest.lastMonth == day.Month() && quest.lastYear == day.Year();
}

}  // namespace

// True means that today's reward is still open, not that a reset was done: a repeated call on the
// same date returns true and changes nothing. False means that the reward was received today or
// that no record is loaded.
bool UserDataManager::DailyDataReset() {
  if (!CanRecieveDailyReward()) return false;
  const DateTime now = TimeUtils::NOW();
  // A second language never gets its reward, so the reward alone cannot tell whether the day has been
  // started.
  UserData::QuestDatas& lastReset = userData->questDataDict[E_QuestType::DailyQuest];
  if (IsLastDay(lastReset, now)) return true;
  // Stamped before the resets, so that the check above stops a second run on this date.
  SetLastDay(lastReset, now);

  if (userData->endTime.Day() != now.Day()) {
    userData->receivedShootShareGift = false;
    userData->shopAdRewardCount = 0;
    userData->spotUpCount = 0;
    // Once this list is empty, IsAlreaySpotUp answers false for every kind, in step with the count
    // set to zero above.
    ResetPrevSpotUpData();
    TryRefreshStoryRemainTime();
    QuestManager::Instance().UpdateQuestData(E_QuestType::ContinuityGame, 1);
  }
  CheckQuestDataAllSet();
  QuestManager::Instance().SetNewDailyQuest();
  userData->dailyPuzzleComplete = false;
  DailyPuzzleInit();
  return true;
}

// Goes by the calendar day, not by 24 hours: a reward taken at 23:50 is open again at 00:00.
bool UserDataManager::CanRecieveDailyReward() const {
  return userData && !userData->dailyRewardRecievedTime.IsSameDay(TimeUtils::NOW());
}

// Closes the day: from here on DailyDataReset returns false at its first check until the date
// changes.
void UserDataManager::UpdateDailyRewardRecievedTime() { Edit().dailyRewardRecievedTime = TimeUtils::NOW(); }

// Works on two scales. A new month drops opened days, saved boards and cleared days; the lines
// after that block run on every call and drop just the current day's state.
void UserDataManager::DailyPuzzleInit() {
  UserData& record = Edit();
  if (const int month = TimeUtils::NOW().Month(); record.curMonth != month) {
    record.curMonth = month;
    record.goldOpenStageList.clear();
    record.curDailyPuzzleStageList.clear();
    record.savedDailyPuzzleStageDict.clear();
    record.clearedDailyStagesList.clear();
    record.lastPlayedDailyStage.clear();
  }
  // Zero stands for "not chosen yet"; CurDailyPuzzlePlayingDay replaces it with today's day when
  // it is next read.
  record.curDailyPuzzlePlayingDay = 0;
  ForgetDailyWords(record);
  record.dailyStageRewardDict.clear();
}

void UserDataManager::DailyPuzzleStageClear() {
  ForgetDailyWords(Edit());
  ClearAtStageHintData(QFCommon::DAILY_PUZZLE_KEY);
}

// Gives "20240307" for 7 March 2024. The padding keeps keys unique: without it, 11 January and 1
// November 2024 would both be "2024111".
std::string UserDataManager::DayKey(int year, int month, int day) {
  return fmt::format("{}{:02}{:02}", year, month, day);
}

// The initial value, with Easy unlocked, serves a day that has no entry yet. The selection flag is
// written in both cases, and other days keep theirs.
UserData::DailyStage& UserDataManager::AddDailyStage(bool selected, int year, int month, int day) {
  UserData::DailyStage& stage = GetDailyStages().FindOrAdd(
      DayKey(year, month, day),
      {.difficultyUnLockedList = {E_DailyPuzzleDifficulty::Easy}, .year = year, .month = month, .day = day});
  stage.isSelected = selected;
  return stage;
}

// The selected flag counts only when an entry is created; a day that is already there comes back
// with its own flag. Null means the day is missing and either adding was not asked for or no
// record is loaded.
UserData::DailyStage* UserDataManager::GetDailyStage(int year, int month, int day, bool addIfNotExist,
                                                     bool selected) {
  if (UserData::DailyStage* stage = GetDailyStageByKey(DayKey(year, month, day))) return stage;
  return addIfNotExist && userData ? &AddDailyStage(selected, year, month, day) : nullptr;
}

UserData::DailyStage* UserDataManager::GetDailyStageByKey(const std::string& dayKey) {
  return GetDailyStages().Find(dayKey);
}

bool UserDataManager::IsClearDailyStage(int year, int month, int day,
                                        E_DailyPuzzleDifficulty difficulty) const {
  const UserData::DailyStage* stage = Read().clearedDailyStagesList.Find(DayKey(year, month, day));
  return stage && Contains(stage->clearedList, difficulty);
}

// Counts clears, not days: a day cleared on two difficulties adds 2, and a day that was only
// opened adds 0.
int UserDataManager::GetClearDailyStageCount() const {
  size_t count = 0;
  for (const auto& [key, stage] : Read().clearedDailyStagesList) count += stage.clearedList.size();
  return static_cast<int>(count);
}

// AddDailyStage does not deselect the other days, so a caller that wants a single selected day
// runs this first.
void UserDataManager::DisSelctAllDailyStages() {
  for (auto& [key, stage] : GetDailyStages()) stage.isSelected = false;
}

// The difficulty's name is appended to the day key, so each difficulty of a day has its own board.
// The pointer leads into the saved dictionary, which DailyPuzzleInit empties on a new month; do
// not keep it across that.
std::vector<Stage>* UserDataManager::GetDailyPuzzleStageListByDay(const std::string& dayKey,
                                                                  E_DailyPuzzleDifficulty difficulty) {
  return Edit().savedDailyPuzzleStageDict.Find(dayKey + EnumName(difficulty));
}

// Copies whatever the current list holds, so SetCurDailyPuzzleStageList has to come first or the
// previous board is filed under this day.
void UserDataManager::SetDailyPuzzleStageByDay(const std::string& dayKey,
                                               E_DailyPuzzleDifficulty difficulty) {
  if (CheckUserData())
    userData->savedDailyPuzzleStageDict[dayKey + EnumName(difficulty)] = userData->curDailyPuzzleStageList;
}

void UserDataManager::SetCurDailyPuzzleStageList(std::vector<Stage> words) {
  if (CheckUserData()) userData->curDailyPuzzleStageList = std::move(words);
}

// A day once chosen stays after midnight, until DailyPuzzleInit puts it back to 0.
int UserDataManager::CurDailyPuzzlePlayingDay() {
  if (Read().curDailyPuzzlePlayingDay == 0) SetCurDailyPuzzlePlayingDay(TimeUtils::NOW().Day());
  return Read().curDailyPuzzlePlayingDay;
}

void UserDataManager::UpdateDailyPuzzleSeasonTime() { Edit().curSeasonTime = TimeUtils::NOW().Month(); }

void UserDataManager::AddGoldOpenDailyStage(int day) { Edit().goldOpenStageList.push_back(day); }
void UserDataManager::SetGoldOpenDailyStage(std::vector<int> days) {
  Edit().goldOpenStageList = std::move(days);
}

void UserDataManager::SetDailyStageReward(std::vector<int> rewards) {
  Edit().dailyStageRewardDict = std::move(rewards);
}
// Despite its name the dictionary is a plain list of indices; being listed means received.
bool UserDataManager::IsHadDailyStageReward(int rewardIdx) const {
  return Contains(Read().dailyStageRewardDict, rewardIdx);
}
void UserDataManager::AddDailyStageReward(int rewardIdx) { AddOnce(Edit().dailyStageRewardDict, rewardIdx); }
void UserDataManager::DeleteDailyStageReward(int rewardIdx) {
  std::erase(Edit().dailyStageRewardDict, rewardIdx);
}
void UserDataManager::ClearDailyStageReward() { Edit().dailyStageRewardDict.clear(); }

// Takes the new total, not an increase, and reports that same total to the achievement.
void UserDataManager::SetDailyPuzzleClearCount(int count) {
  if (!CheckUserData()) return;
  userData->dailyPuzzleClearCount = count;
  GameServiceManager::Instance().CheckAchievement("dailypuzzle_clear", count);
}

}  // namespace palvoro
