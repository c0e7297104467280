/*
 * Turns the player's saved daily record into wins, payments and milestones, and prepares the
 * shared player and logic state for a chosen puzzle. The functions keep no state of their own.
 * Paying and marking are separate steps, so callers decide when each happens.
 */
#include "meta/daily/daily_rules.h"

#include "core/tables/skin_table.h"
#include "meta/quests/quest_manager.h"
#include "meta/skins/wardrobe.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {

// Each difficulty counts by itself, so a 31-day month can reach 93 wins, more than
// kMonthlyWinGoal.
int CountDailyWins(int year, int month) {
  int wins = 0;
  for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day)
    for (const auto difficulty : kDailyDifficulties)
      wins += Player().IsClearDailyStage(year, month, day, difficulty);
  return wins;
}

void ChooseDailyPuzzle(int year, int month, int day, E_DailyPuzzleDifficulty difficulty) {
  UserDataManager& player = Player();
  LogicManager& logic = Logic();
  const std::string key = UserDataManager::DayKey(year, month, day);
  const std::vector<Stage>* words = player.GetDailyPuzzleStageListByDay(key, difficulty);
  // Words are compared position by position, so the same words in another order, or a list of
  // another length, count as a different puzzle. This must run before the current list is replaced
  // below.
  if (!words || !std::ranges::equal(*words, player.CurDailyPuzzleStageList(), {}, &Stage::Word, &Stage::Word))
    player.DailyPuzzleStageClear();

  player.SetCurDailyPuzzlePlayingDay(day);
  player.DisSelctAllDailyStages();
  player.SetLastPlayedDailyStage(key);
  player.SetDailyPuzzleComplete(false);
  logic.curDailyStageDay = day;
  logic.IsDailyChooseDay = key;
  logic.DailyChooseDifficulty = difficulty;
  logic.setDailyPuzzle(true);
  player.SetCurDailyPuzzleStageList(logic.CurrentStageWordList);
}

// Has no guard against a repeat: two calls pay twice. KXCalender::PayWinOnce provides that guard.
void PayDailyWin(E_DailyPuzzleDifficulty difficulty) {
  Player().AddItemType(E_ItemType::DailyStar, 1, false, true);
  QuestManager::Instance().UpdateQuestData(E_QuestType::HadStar, 1);
  Player().AddItemType(E_ItemType::Gold, KX_DT_Dailyword::GetDailyWordGoldRewardCount(difficulty), false,
                       false);
  Player().SaveUserData();
}

CustomList<MilestoneRow> TakeReachedMilestones() {
  UserDataManager& player = Player();
  CustomList<MilestoneRow> reached;
  for (const MilestoneRow* row :
       DT_KX_DailyPuzzle::GetDailyPuzzleRewardData(player.DailyPuzzleRewardGroudIdx())) {
    if (player.GetClearDailyStageCount() < row->need_starct || player.IsHadDailyStageReward(row->sub_idx))
      continue;
    // Marked before it is paid, so a second call does not return the row again. The caller must
    // pay each row it gets.
    player.AddDailyStageReward(row->sub_idx);
    reached.push_back(row);
  }
  return reached;
}

int DearestStarSkin() {
  int shopIdx = 0;
  for (const SkinRow* skin : DT_KX_Skin::GetSkinTableAll())
    if (IsPricedIn(*skin, E_PurchaseType::DailyStar) && skin->price <= Player().GetDailyStar())
      shopIdx = skin->shop_idx;
  return shopIdx;
}

}  // namespace palvoro
