/*
 * Runs a lobby whose stars fly one by one into the bar of the current picture. EnterInit starts
 * the screen and, if stars are waiting, StarTweenAnim launches them; each DailyPuzzleStar_MoveEnd
 * event then moves one star from the newly earned count to the bar's count. A full bar changes the
 * states of the current and next slots. The counts live in the player's data and in the logic
 * manager, not in the screen. Every way out to another screen ends in DestroyUI.
 */
#include "meta/daily/dormant/daily_puzzle_lobby.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/time/time_utils.h"
#include "core/util/util.h"
#include "engine/anim/tween.h"
#include "lobby/lobby/lobby.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {
namespace {

constexpr float kSecondsBetweenStars = 0.5f;

}  // namespace

void QFDailyPuzzleSlotPref::Init(E_DailyPuzState state, const MilestoneRow& data) {
  State = state;
  rewardData = data;
}

// The divisor is at least 1, so a row that needs no stars cannot divide by zero; such a row counts
// as full at once.
bool QFDailyPuzzleSlotPref::SetUI_ProgressBar() {
  const int stars = Player().DailyPuzzleStar(), needed = rewardData.need_starct;
  progressBar->SetValue(static_cast<float>(stars) / std::max(needed, 1));
  progressLb->SetText(fmt::format("{}/{}", stars, needed));
  return stars >= needed;
}

void QFDailyPuzzleSlotPref::OnClickShowSlot() {
  PlayClick();
  if (State == E_DailyPuzState::ShowPicture) SendGameEvent(GameEventType::EnterInit);
}

void QFDailyPuzzleRewardSlotPref::OnClick_Slot() { PlayClick(); }

void QFDailyPuzzleLobby::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    // Unregistered before anything else, because this screen later sends EnterInit itself, meant
    // for the lobby, gallery or shop, and must not start again on it.
    case GameEventType::EnterInit: UnregisterGameEvent(GameEventType::EnterInit); return EnterInit(ge);
    case GameEventType::UpdateGold: return SetUI();
    case GameEventType::DailyPuzzleStar_MoveEnd: return DailyPuzzleStar_MoveEnd();
    default: return;
  }
}

void QFDailyPuzzleLobby::EnterInit(GameEvent& ge) {
  RegisterGameEvents({GameEventType::UpdateGold, GameEventType::DailyPuzzleStar_MoveEnd});
  SendGameEvent(GameEventType::DailyPuzzleLobbyOpened);
  Game().AddBackButtonEvent(ACTION(*this, OnClickBack));
  firstTime = ge.ReadBool();
  SetUI();
  if (Player().DailyPuzzleBarCount() > 0 && currentProcessSlot) StartRoutine(StarTweenAnim());
}

void QFDailyPuzzleLobby::SetUI() {
  const DateTime today = TimeUtils::NOW();
  upMonthLb->SetText(QFUtil::ChangeMonthNumtoString(today.Month(), false));
  btnMonthLb->SetText(QFUtil::ChangeMonthNumtoString(today.Month(), true));
  btnDayLb->SetText(std::to_string(today.Day()));
  goldLb->SetText(std::to_string(Player().GetGold()));
}

// Launches a star every half second without waiting for it to land. With three stars the launches
// come at 0, 0.5 and 1 second, and the counters are cleared at 1.5. A star that fails to load
// still takes its turn.
Routine QFDailyPuzzleLobby::StarTweenAnim() {
  for (int i = 0; i < Logic().StarPrefCount; ++i) {
    if (auto* flight = LoadItem<TweenTransform>(E_PrefabName::StarPref, *pictureTable)) {
      flight->from = starStartingPoint;
      flight->to = currentProcessSlot->progressBar->GetNode();
      flight->Restart();
    }
    co_await Seconds(kSecondsBetweenStars);
  }
  Logic().StarPrefCount = 0;
  Player().SetDailyPuzzleBarCount(0);
}

void QFDailyPuzzleLobby::DailyPuzzleStar_MoveEnd() {
  UserDataManager& player = Player();
  // Landings beyond the earned stars are ignored, as are those that come after a full bar has
  // cleared the count.
  if (player.DailyPuzzleStar_NewEarn() <= 0) return;
  player.SetDailyPuzzleStar_NewEarn(player.DailyPuzzleStar_NewEarn() - 1);
  player.SetDailyPuzzleStar(player.DailyPuzzleStar() + 1);
  // Without a current slot the star is still counted, but nothing is unlocked.
  if (!currentProcessSlot || !currentProcessSlot->SetUI_ProgressBar()) return;

  currentProcessSlot->State = E_DailyPuzState::ShowPicture;
  // Surplus stars are not carried over. With 9 of 10 in the bar and 2 newly earned, the first
  // landing fills it and clears both counts, and the second returns at the guard above.
  player.SetDailyPuzzleStar_NewEarn(0);
  player.SetDailyPuzzleStar(0);
  if (nextProcessSlot) nextProcessSlot->State = E_DailyPuzState::ShowUI;
}

// On the first visit the completed check is skipped and daily mode is turned off.
void QFDailyPuzzleLobby::OnClickPlay() {
  PlayClick();
  if (!firstTime && Player().DailyPuzzleComplete())
    return PopupManager::Instance().LoadPopup_OneButton(
        Caption("caption050"), Caption("caption052") + "\n" + Caption("caption053"), Caption("caption040"));

  Logic().setDailyPuzzle(!firstTime);
  Logic().InGameOpenType = LogicManager::MainGameOpenType::Lobby;
  ShowPlayScreen();
  SendGameEvent(GameEventType::MainGameEnterInit, Logic().CurStage());
  // Comes last, since it unloads this very screen.
  DestroyUI();
}

void QFDailyPuzzleLobby::OnClickBack() {
  PlayClick();
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
  DestroyUI();
}

void QFDailyPuzzleLobby::OnClickGallery() {
  PlayClick();
  SendGameEvent(GameEventType::EnterInit);
}

void QFDailyPuzzleLobby::OnClickOption() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4009_0_Popup_Settings);
}

void QFDailyPuzzleLobby::OnClickShop() {
  PlayClick();
  if (CheckShopReady() && LoadPopup(E_PopupPrefab::QF_4012_0_Popup_Shop))
    SendGameEvent(GameEventType::EnterInit);
}

// The back action must be taken off before the unload, or the back button would still lead to a
// screen that is gone.
void QFDailyPuzzleLobby::DestroyUI() {
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickBack));
  UnloadObject(*this);
}

}  // namespace palvoro
