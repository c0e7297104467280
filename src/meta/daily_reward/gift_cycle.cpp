/*
 * Keeps the player's place in the gift cycle, wrapping the day when it is read and not when it is
 * stored.
 */
#include "meta/daily_reward/gift_cycle.h"

#include "core/tables/reward_tables.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

int DayOfCycle() {
  // With 7 sets, a stored 8 becomes 1 here.
  if (Player().DailyRewardNum() > DT_KX_Dailyreward::GetDailyRewardSetCount()) Player().SetDailyRewardNum(1);
  return Player().DailyRewardNum();
}

}  // namespace

int DueGiftGroup() { return DT_KX_Dailyreward::DailyRewardFindRefIdxByIdx(DayOfCycle()); }

void AdvanceGiftCycle() {
  Player().UpdateDailyRewardRecievedTime();
  // May store one past the last day; the next read wraps it.
  Player().SetDailyRewardNum(DayOfCycle() + 1);
  Player().SaveUserData();
}

}  // namespace palvoro
