// Stages, brilliance points, levels and stars.
#include "core/game_log.h"
#include "core/tables/progress_tables.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "platform/log.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {

// Keeps the player's progress as lists of finished things and as running totals.
// AddBrilliancePoint raises a stage's points and the overall total, then UpdateBpData derives
// level, points within the level and percentage from that total. Those three are cached in the
// manager, so a change to the total has to be followed by UpdateBpData. Finished stages,
// achievements, tutorials and missions go through AddOnce, which keeps them free of repeats and
// tells a first time from a later one. The setters that take a whole list replace what was there.
void UserDataManager::SetLastStage(int stage) {
  const DateTime now = TimeUtils::NOW();
  UserData& record = Edit();
  record.lastStage = stage;
  // The stage passed in is the one now reached, so the clear belongs to the one before: 13 files a
  // clear of stage 12.
  record.stageClearTimeList.push_back({.stage = stage - 1,
                                       .day = fmt::format("{:02}", now.Day()),
                                       .month = QFUtil::ChangeMonthNumtoString(now.Month(), true),
                                       .year = std::to_string(now.Year())});
}

void UserDataManager::SetStageClearTimeList(std::vector<UserData::StageClearTime> times) {
  Edit().stageClearTimeList = std::move(times);
}

// Starts from level 1 and pays for one level after another out of the total. If level 1 needs 100
// points and level 2 needs 150, a total of 180 gives level 2 with 80 points and about 53 percent,
// stored as 0.53.
void UserDataManager::UpdateBpData() {
  curLvBPPoint = Read().totalBrillancePoint;
  bpLv = 1;
  int need = DT_KX_Level::GetNeedPointToNextLv(bpLv);
  // Ends only if the table gives a need above zero for each level reached; the same value is the
  // divisor below.
  while (curLvBPPoint >= need) {
    curLvBPPoint -= need;
    need = DT_KX_Level::GetNeedPointToNextLv(++bpLv);
  }
  bpProgressivePercent = static_cast<float>(curLvBPPoint) / static_cast<float>(need);
  LogDebug(fmt::format("lv : {}\ncurPoint : {}\nPercentage : {} ", bpLv, curLvBPPoint, bpProgressivePercent));
}

int UserDataManager::TotalBrilliancePoint() {
  // Recalculates on each call, whereas BPLevel and CurLvBpPoint reuse the cached result.
  UpdateBpData();
  return Read().totalBrillancePoint;
}

int UserDataManager::BPLevel() {
  // Levels start at 1, so 0 means that nothing has been calculated yet.
  if (bpLv == 0) UpdateBpData();
  return bpLv;
}

int UserDataManager::CurLvBpPoint() {
  if (bpLv == 0) UpdateBpData();
  return curLvBPPoint;
}

void UserDataManager::AddBrilliancePoint(int amount, int stage) {
  if (!CheckUserData()) return;
  D_Int32& stagePoints = userData->stageClearBP[stage];
  stagePoints = AddClamped(stagePoints, amount);
  userData->totalBrillancePoint = AddClamped(userData->totalBrillancePoint, amount);
  // Needed here because the cached level is not refreshed on reading once it is set.
  UpdateBpData();
  FirebaseManager::SaveMyBP();
  GameServiceManager::Instance().UpdateLeaderBoardScore("high_score", userData->totalBrillancePoint);
}

bool UserDataManager::IsAlreadyEarnBPStage(int stage) const { return Read().stageClearBP.contains(stage); }
int UserDataManager::GetHighBPin(int stage) { return Edit().stageClearBP[stage]; }

// Keeps comboStar equal to the sum over the stages by adding just the difference: going from 2
// stars to 3 adds 1, and from 3 to 1 takes off 2. The subtraction is done in 64 bits so that it
// cannot overflow.
void UserDataManager::SetStarCount(int stars, int stage) {
  UserData& record = Edit();
  const int before = std::exchange(record.stageComboStar[stage], stars);
  record.comboStar = AddClamped(record.comboStar, int64_t{stars} - before);
}

int UserDataManager::GetStageStar(int stage) const { return Read().stageComboStar.ValueOr(stage); }
// Earned daily stars and stage stars form one balance: 5 and 12 give 17. Prices in stars are
// compared with this sum.
int UserDataManager::GetDailyStar() const { return AddClamped(Read().dailyStar, Read().comboStar); }

void UserDataManager::SetClearStageList(int stage) {
  if (!CheckUserData()) return;
  // Only a first clear reaches the achievement, which receives the stage number and not a count.
  if (AddOnce(userData->clearStageList, stage))
    GameServiceManager::Instance().CheckAchievement("stage_clear", stage);
  else
    QFLogNotice(fmt::format("이미 완료한 스테이지 입니다. Stage ID : {}", stage));
}

bool UserDataManager::IsClearStage(int stage) const { return Contains(Read().clearStageList, stage); }
void UserDataManager::SetClearStageListAll(std::vector<int> stages) {
  Edit().clearStageList = std::move(stages);
}

void UserDataManager::SetClearAchievement(int id) {
  if (!AddOnce(Edit().clearAchievementList, id))
    QFLogNotice(fmt::format("이미 완료한 업적 입니다. ID : {}", id));
}

bool UserDataManager::IsClearAchievement(int id) const { return Contains(Read().clearAchievementList, id); }
void UserDataManager::SetClearAchievemntListAll(std::vector<int> ids) {
  Edit().clearAchievementList = std::move(ids);
}

void UserDataManager::SetClearTutorial(int id) {
  if (!AddOnce(Edit().clearTutorialList, id))
    QFLogNotice(fmt::format("이미 완료한 튜토리얼 입니다. ID : {}", id));
}

bool UserDataManager::IsClearTutorial(int id) const { return Contains(Read().clearTutorialList, id); }
// Makes one tutorial count as not done, so SetClearTutorial can list it again.
void UserDataManager::UnSetTutorial(int id) { std::erase(Edit().clearTutorialList, id); }
void UserDataManager::ResetTutorial() { Edit().clearTutorialList.clear(); }
void UserDataManager::SetClearTutorialAll(std::vector<int> ids) { Edit().clearTutorialList = std::move(ids); }

void UserDataManager::SetMissionClear(int stage) {
  // A repeat leaves the list as it is and is logged as an error, where the lists above log a
  // notice.
  if (!AddOnce(Edit().missionClearStage, stage))
    LogError(fmt::format("ALREADY CLEARED MISSION STAGE {}", stage));
}

bool UserDataManager::IsMissionClear(int stage) const { return Contains(Read().missionClearStage, stage); }

}  // namespace palvoro
