/*
 * Runs the daily puzzle screen from its opening to its end. EnterInit brings the month's record up
 * to date and loads the day panel; the selection then arrives as UpdateCalenderUI and fills the
 * select fields. Those fields decide which button shows, which day an advertisement unlocks and
 * which puzzle starts. Starting a puzzle and going back to the lobby both pass through DestroyUI,
 * which settles a win before the screen is unloaded.
 */
#include "meta/daily/calender.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "core/tables/caption_table.h"
#include "core/time/time_utils.h"
#include "lobby/lobby/lobby.h"
#include "meta/daily/month_panel.h"
#include "meta/daily/popup_daily_difficulty.h"
#include "meta/skins/skin_slot_pref.h"
#include "player/records/record_rules.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {

// The template names its clips through this function too, so Restart finds them. A difficulty of
// value 0 that lights up gives "calender_star_01_appear".
std::string KXCalender::StarState(E_DailyPuzzleDifficulty difficulty, bool appear) {
  return fmt::format("calender_star_{:02}_{}", static_cast<int>(difficulty) + 1, appear ? "appear" : "idle");
}

void KXCalender::OnCreate() {
  Game().SetCurrentUI(E_CurrentUI::Calendar, &GetNode(), false);
  // The other events are registered in EnterInit, so none of them reaches the screen before it is
  // set up.
  RegisterGameEvent(GameEventType::EnterInit);
}

void KXCalender::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::EnterInit:
      // EnterInit is a shared event, which OnClickBack also sends for the lobby. Unregistering
      // first keeps a later one from setting up this screen twice.
      UnregisterGameEvent(GameEventType::EnterInit);
      return EnterInit(ge.ReadBool());
    case GameEventType::UpdateDailyStar: return UpdateDailyStar();
    case GameEventType::UpdateSkinSelect: return UpdateSelect(ge.ReadInt());
    case GameEventType::UpdateCalenderUI: return Select(ge);
    case GameEventType::StartDailyPuzzle: return MainGameEnter(ge.ReadEnum<E_DailyPuzzleDifficulty>());
    default: return;
  }
}

void KXCalender::EnterInit(bool justWon) {
  RegisterGameEvents({GameEventType::UpdateCalenderUI, GameEventType::UpdateDailyStar,
                      GameEventType::StartDailyPuzzle, GameEventType::UpdateSkinSelect});
  Game().AddBackButtonEvent(ACTION(*this, OnClickBack));
  const DateTime today = TimeUtils::NOW();
  dayIconBtnLb->SetText(std::to_string(today.Day()));
  UpdateDailyStar();

  // The lobby turns the month, but a puzzle may have been played across its last midnight.
  if (Player().CurMonth() != today.Month()) {
    // Has to happen before DailyPuzzleInit, since these milestones belong to the month that is
    // being replaced.
    if (justWon) lastMonthsMilestones = TakeReachedMilestones();
    Player().DailyPuzzleInit();
  }
  // With no day on record, today becomes the day being played, so that the panel has one to
  // select.
  if (Player().GetDailyStages().empty()) {
    Player().SetCurDailyPuzzlePlayingDay(today.Day());
    Player().AddDailyStage(true, today.Year(), today.Month(), today.Day());
  }
  // Laying out the days also selects the one being played.
  if (auto* panel = LoadItem<KXCalederItems>(E_PrefabName::CallendarItems, *startPoint))
    panel->Setup(today.Month());
  SendGameEvent(GameEventType::RepositionCalenderTable);
  SoundManager::Instance().PlaySound_ForLobby();
  if (justWon) StartRoutine(CheckForDailyPuzzleReward());
}

// The values are read in the order they were sent: year, month, day, played, advertisement,
// weekend. The read whose result is dropped must stay, or needWatchAd would receive the played
// mark.
void KXCalender::Select(GameEvent& ge) {
  selectYear = ge.ReadInt();
  selectMonth = ge.ReadInt();
  selectDay = ge.ReadInt();
  ge.ReadBool();  // whether the day is marked as played, which its record tells as well
  needWatchAd = ge.ReadBool();
  isWeekend = ge.ReadBool();
  UpdateUI();
}

void KXCalender::UpdateSelect(int skinIdx) {
  for (KXSkinSlotPref* slot : skinSlotPrefList)
    if (slot && slot->skinState == E_SkinState::Pet) slot->UpdateSelectable(slot->idx == skinIdx);
}

void KXCalender::DestroySlots() {
  // The list is emptied before the slots are unloaded, so it holds no handle to them afterwards.
  for (KXSkinSlotPref* slot : std::exchange(skinSlotPrefList, {}))
    if (slot) UnloadObject(*slot);
}

void KXCalender::UpdateUI() {
  const UserData::DailyStage& record = *Player().GetDailyStage(selectYear, selectMonth, selectDay, true);
  // A day unlocked earlier overrules the flag that came with the event.
  if (Contains(Player().GetGoldOpenDailyStage(), selectDay)) needWatchAd = false;

  isDailyBtnPlay->SetActive(!needWatchAd);
  isDailyBtnCoin->SetActive(needWatchAd);
  day_playObj->SetActive(record.isSelected && selectDay != TimeUtils::NOW().Day());
  day_nonPlayObj->SetActive(needWatchAd);
  for (Label* label : {dayIconBtnLb, day_playLb, day_nonplayLb}) label->SetText(std::to_string(selectDay));
  day_nonplayLb->color = isWeekend ? kSundayColor : Logic().GetUIColorByTheme();

  if (!needWatchAd && !record.clearedList.empty()) PlaySound(E_SESound::SE_gameplay_32);
  // Each star is set either way, so none keeps the state of the day selected before. If only the
  // first difficulty is cleared, it lights up and the others go dark; on a locked day all stay
  // dark.
  for (const auto difficulty : kDailyDifficulties)
    PlayStartBtnAnimation(difficulty, !needWatchAd && Contains(record.clearedList, difficulty));
}

void KXCalender::UpdateDailyStar() { dailyStarLb->SetText(std::to_string(Player().GetDailyStar())); }

void KXCalender::PlayStartBtnAnimation(E_DailyPuzzleDifficulty difficulty, bool appear) {
  animator->Restart(StarState(difficulty, appear));
}

void KXCalender::OnClickDailyBtn() {
  PlayClick();
  if (needWatchAd)
    StartRoutine(StartCheckWatchingAD());
  else
    OpenDifficultyPopup();
}

Routine KXCalender::StartCheckWatchingAD() {
  const bool earned = co_await WatchRewardedAd(ADType::DailyPuzzle);
  if (!earned) co_return;
  // The unlock is recorded before UpdateUI, which looks the day up there to clear needWatchAd and
  // bring back the play button.
  Player().AddGoldOpenDailyStage(selectDay);
  UpdateUI();
  SendGameEvent(GameEventType::UpdateCalenderDayUI, selectDay);
  OpenDifficultyPopup();
}

void KXCalender::OpenDifficultyPopup() {
  // -1 means that no selection has arrived yet; today stands in for it.
  if (selectDay == -1) {
    const DateTime today = TimeUtils::NOW();
    selectYear = today.Year();
    selectMonth = today.Month();
    selectDay = today.Day();
  }
  if (Player().GetDailyStage(selectYear, selectMonth, selectDay, true)->receiveReward)
    ShowNotice(Caption("caption052"));
  else if (auto* popup = LoadPopup<QFPopupDailyDifficulty>(E_PopupPrefab::QF_4025_0_Popup_Dfficulty))
    popup->InitData(selectYear, selectMonth, selectDay);
}

void KXCalender::MainGameEnter(E_DailyPuzzleDifficulty difficulty) {
  DestroyUI();
  PlayClick();
  ChooseDailyPuzzle(selectYear, selectMonth, selectDay, difficulty);
  Logic().InGameOpenType = LogicManager::MainGameOpenType::Lobby;
  ShowPlayScreen();
  SendGameEvent(GameEventType::MainGameEnterInit, QFCommon::DAILY_PUZZLE_KEY);
}

void KXCalender::OnClickBack() {
  Logic().GameQuit = true;
  // Unless the open type is Lobby, setting GameQuit is all that a press of the back button does.
  if (Logic().InGameOpenType != LogicManager::MainGameOpenType::Lobby) return;
  DestroyUI();
  Logic().InLobbyOpenType = LogicManager::LobbyOpenType::Calendar;
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
}

void KXCalender::OnClickShop() {
  PlayClick();
  OpenShop();
}

// Comes before the next screen opens, which is to find the win paid.
void KXCalender::DestroyUI() {
  SettleWin();
  // Matches the registration in EnterInit. The action refers to this object, so it has to go
  // before the object is unloaded.
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickBack));
  UnloadObject(*this);
}

}  // namespace palvoro
