// The celebration of a won puzzle: stars fly, then coins, then come the milestones and skins it has earned.
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/skin_table.h"
#include "lobby/top_bar/common_ui.h"
#include "meta/daily/calender.h"
#include "meta/skins/skin_reward.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"

namespace palvoro {

// Spreads over two timed flights and then hands out the rewards in one go. celebrating and
// unpaidWin record what is still owed meanwhile, so that SettleWin or OnPause can pay it early.
Routine KXCalender::CheckForDailyPuzzleReward() {
  const E_DailyPuzzleDifficulty difficulty = Logic().DailyChooseDifficulty;
  const int pieces = Logic().goldAnimController.goldCount_gAnim;
  const float flightSeconds = Logic().GetMoveCurveTime(pieces);
  const Handle<Node> star = GetTodaysDailyClearStar(difficulty);
  celebrating = true;
  unpaidWin = difficulty;

  PlaySound(E_SESound::SE_gameplay_30);
  effectPaper->SetActive(true);
  PlayStartBtnAnimation(difficulty, false);
  SendGameEvent(GameEventType::UpdateDailyStar);
  Logic().MovingCurveStar(star, starObject, star, pieces, false);
  co_await RealSeconds(flightSeconds);

  SendGameEvent(GameEventType::UpdateGold);
  Logic().MovingCurveGold(star, star, pieces, false);
  // Does nothing if OnPause has already paid during the star's flight.
  PayWinOnce();
  co_await RealSeconds(flightSeconds);

  // No co_await follows, so the flag can drop before the milestones are taken: a later SettleWin
  // returns at once.
  celebrating = false;
  effectPaper->SetActive(false);
  for (const MilestoneRow* row : TakeMilestones())
    ADManager::Instance().StartCommonReward(ADType::None, static_cast<E_ItemType>(row->itm_type),
                                            row->itm_v1);
  star->SetActive(false);
  const Action lightStar = ACTION(*this, PlayStartBtnAnimation, difficulty, true);
  if (!PresentStarSkin(lightStar)) lightStar();
}

// The exchange empties unpaidWin before paying, so a win is paid a single time whichever caller
// comes first.
void KXCalender::PayWinOnce() {
  if (const auto win = std::exchange(unpaidWin, std::nullopt)) PayDailyWin(*win);
}

// Hands over one list per call. While last month's milestones wait, newly reached ones stay
// unmarked for a later call.
CustomList<MilestoneRow> KXCalender::TakeMilestones() {
  return lastMonthsMilestones.empty() ? TakeReachedMilestones() : std::exchange(lastMonthsMilestones, {});
}

// On false, onClosed has not been handed to a popup, so the caller must run it itself.
bool KXCalender::PresentStarSkin(const Action& onClosed) {
  const int shopIdx = DearestStarSkin();
  if (shopIdx == 0 || !Player().CheckGetSkinByStar()) return false;
  auto* popup = LoadPopup<SkinReward>(E_PopupPrefab::Popup_Skin_Reward);
  if (!popup) return false;
  SendGameEvent(GameEventType::EnterInit, DT_KX_Skin::GetSkinStateByShopID(shopIdx) == E_SkinState::Pet,
                shopIdx, KXCommonUI::Instance().backGround->PictureName());
  popup->SetCloseCallback(onClosed);
  return true;
}

// Pays what an interrupted celebration still owes. The routine is stopped first so that it cannot
// resume and hand out rewards as well; a second call finds celebrating false.
void KXCalender::SettleWin() {
  if (!std::exchange(celebrating, false)) return;
  StopAllRoutines();
  PayWinOnce();
  for (const MilestoneRow* row : TakeMilestones())
    Player().AddItemType(static_cast<E_ItemType>(row->itm_type), row->itm_v1, false, false);
  Player().CheckGetSkinByStar();
  Player().SaveUserData();
  SendGameEvent(GameEventType::UpdateGold);
}

// A game that is put aside may never come back, and its save already holds the win.
void KXCalender::OnPause(bool paused) {
  if (paused) PayWinOnce();
}

}  // namespace palvoro
