/*
 * Runs the limits on time, tries and wrong answers that a stage may set. InitializeMissions arms
 * the missions that the stage row names, play spends them, and one that runs out ends in
 * FailStage, which stops the others and opens a dialog. Continuing leads through a rewarded ad
 * back to InitializeMissions, while giving up lets play go on with the missions lost. The running
 * and isMissionClear flags tie these steps together, and CheckMissionPopup words its banner from
 * them.
 */
#include "core/game/game_manager.h"
#include "core/popup/dialogs.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/caption_table.h"
#include "core/tables/skin_table.h"
#include "core/time/time_utils.h"
#include "engine/anim/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "play/screen/game_scene.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/ads/ad_manager.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr int kDefaultSecondsPerRow = 8;
constexpr int kMostSecondsPerRow = 3600;
// Free seconds after InitializeMissions before the clock spends anything; a continued stage gets
// none.
constexpr int kGraceSeconds = 6;
constexpr int kWarningSeconds = 10;
constexpr float kBannerSeconds = 3;
constexpr float kBannerRestSeconds = 5;

// Where the tables keep each kind of mission.
struct Columns {
  int StageRow::*isSet;
  int SkinRow::*bonus;
};

Columns ColumnsOf(E_MissionType type) {
  switch (type) {
    case E_MissionType::TIME: return {&StageRow::mission_time, &SkinRow::time_bonus};
    case E_MissionType::MISS: return {&StageRow::mission_miss, &SkinRow::fail_bonus};
    default: return {&StageRow::mission_try, &SkinRow::try_bonus};
  }
}

// What the outfit of the stage's character adds.
int GetSkinBonus(E_MissionType type) {
  const E_SkinState kind = Logic().CurStage() % 2 != 0 ? E_SkinState::CharOne : E_SkinState::CharTwo;
  const std::string worn = Player().GetSelectedSpineSkinName(kind);
  for (const SkinRow* skin : DT_KX_Skin::GetSkinTableList(kind))
    if (skin->skin_name == worn) return skin->*ColumnsOf(type).bonus;
  // An outfit without a row in the table adds nothing.
  return 0;
}

}  // namespace

void QFGameScene::ResetMissions() {
  isMissionStage = isMissionClear = isDescPopupOn = isContinued = false;
  for (Mission* mission : Missions()) mission->Hide();
  missionDesc->Stop();
  missionDesc->ResetToBeginning();
}

void QFGameScene::InitializeMissions() {
  startTime = TimeUtils::NOW();
  const StageRow* row = Logic().CurrentStageInfoData;
  if (!row || Player().IsMissionClear(row->idx)) return;

  // The remote value is held to the range, so -5 counts as 0 and 5000 as 3600.
  const int secondsPerRow =
      std::clamp(GameServiceManager::RemoteInt(&VersionCheck::mission_time, kDefaultSecondsPerRow), 0,
                 kMostSecondsPerRow);
  for (Mission* mission : Missions()) {
    if (row->*ColumnsOf(mission->type).isSet == 0) continue;
    // The missions count as won until FailStage says otherwise.
    isMissionStage = isMissionClear = true;
    mission->Start(MissionAllowance(mission->type, Logic().GetAnswerCount(row->idx), secondsPerRow) +
                   GetSkinBonus(mission->type));
  }
  timeMission.widget->GetInParents<Layout>()->Reposition();
}

std::optional<E_MissionType> QFGameScene::ShownMission() const {
  // With several counters visible the time comes first, then the tries, then the misses.
  for (const Mission* mission : {&timeMission, &tryMission, &missMission})
    if (mission->widget->ActiveInHierarchy()) return mission->type;
  return std::nullopt;
}

void QFGameScene::TickTock() {
  // The clock stands still while the tiles cannot be touched, so time spent there is not charged.
  if (!timeMission.running || !Logic().canTouchGameSlotPref || IsClearStage()) return;
  if (!isContinued && TimeUtils::NOW().SecondsSince(startTime) < kGraceSeconds) return;
  timeMission.Spend();
  // With 11 left, a tick that leaves 10 is the first to pulse and sound; the one that reaches 0
  // fails the stage instead of sounding.
  if (timeMission.remaining > kWarningSeconds) return;
  timeMission.pulse->Restart();
  if (timeMission.remaining > 0)
    PlaySound(E_SESound::timer_01);
  else
    FailStage();
}

// The last attempt is judged at the next second, by when it is known whether it cleared the stage.
void QFGameScene::TryAnswer() {
  if (!tryMission.running) return;
  // Read before Spend, so the attempt that uses up the last try does not fail here but is left to
  // CheckTryChanceLeft. A further attempt made at 0 fails at once, unless the stage is clear.
  const bool hadNoneLeft = tryMission.remaining == 0;
  tryMission.Spend();
  if (hadNoneLeft && !IsClearStage()) FailStage();
}

void QFGameScene::CheckTryChanceLeft() {
  if (!tryMission.running) return;
  if (IsClearStage())
    tryMission.running = false;
  else if (tryMission.remaining <= 0)
    FailStage();
}

void QFGameScene::TryWrongAnswer() {
  if (!missMission.running) return;
  missMission.Spend();
  missMission.pulse->Restart();
  if (missMission.remaining == 0) FailStage();
}

void QFGameScene::FailStage() {
  // Stopped before the dialog opens, so that no later tick, try or miss can fail the stage a
  // second time.
  for (Mission* mission : Missions()) mission->running = false;
  isMissionClear = false;
  LogWarning("Stage Fail");
  auto* popup = LoadPopup<QFPopupTwoButton>(E_PopupPrefab::QF_4027_0_Popup_Fail);
  // Touch is still on at this point, so a dialog that does not load leaves the board playable.
  if (!popup) return;
  LogicManager::TouchGameControl(false);
  popup->Init_TwoButtonPopup(Caption("caption281"), Caption("caption289"), Caption("caption282"),
                             Caption("caption241"), ACTION(*this, OnClickContinue),
                             ACTION(*this, OnClickGiveUp), false, true);
  // An empty action makes the back button no way round the two choices.
  popup->SetBackBtnAction([] {});
}

void QFGameScene::OnClickContinue() {
  isContinued = true;
  StartRoutine(ContinueForAdvertisement());
}

Routine QFGameScene::ContinueForAdvertisement() {
  co_await NextFrame();  // the popup closes first
  const bool earned = co_await WatchRewardedAd(ADType::Continue);
  // Without the reward the same dialog comes back, until the player earns one or gives up.
  if (!earned) {
    FailStage();
    co_return;
  }
  // Arms the missions afresh from the tables, not from what was left, and sets isMissionClear
  // again.
  InitializeMissions();
  CheckMissionPopup();
  LogicManager::TouchGameControl(true);
}

void QFGameScene::OnClickGiveUp() {
  LogicManager::TouchGameControl(true);
  // The banner shows only while this screen is the current one, which it is again once the popup has closed.
  Invoke(0, ACTION(*this, CheckMissionPopup));
}

void QFGameScene::CheckMissionPopup() {
  if (!isMissionStage || Game().CurrentUI() != E_CurrentUI::MainGame) return;
  std::vector<std::string> lines;
  if (timeMission.running) lines.push_back(Caption("caption286"));
  if (missMission.running) lines.push_back(Caption("caption287", missMission.remaining));
  if (tryMission.running) lines.push_back(Caption("caption288", tryMission.remaining));
  // Once the missions are lost, one caption replaces the remaining limits.
  if (!isMissionClear) lines = {Caption("caption304")};
  if (lines.empty()) return;

  missionDescLb->SetText(Join(lines, "\n"));
  missionDesc->Restart();
  isDescPopupOn = true;
  // Timers of an earlier banner would otherwise take this one away too soon.
  CancelInvoke("FadeOutMissionDescPopup");
  CancelInvoke("InitDescPopup");
  Invoke(kBannerSeconds, ACTION(*this, FadeOutMissionDescPopup));
  Invoke(kBannerRestSeconds, ACTION(*this, InitDescPopup));
}

void QFGameScene::FadeOutMissionDescPopup() { missionDesc->PlayReverse(); }

void QFGameScene::OnClickMissionDescPopup() {
  if (isDescPopupOn || !isMissionStage) return;
  PlayClick();
  CheckMissionPopup();
}

}  // namespace palvoro
