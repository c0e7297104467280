/*
 * Runs the map of stage groups: it makes one slot for each group, opens and closes the screen with
 * animations and scrolls to a chosen group. The slots are made once and kept while the map is
 * hidden, so each opening goes through Init, which refreshes them. Leaving takes two steps:
 * OnClickBack starts the disappearing animation, and its end callback loads the lobby and hides
 * the map.
 */
#include "lobby/stage_map/stage_list.h"

#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {
namespace {

// Category by category, each in its own order.
CustomList<GroupRow> GroupsOnMap() {
  CustomList<GroupRow> all;
  for (const auto& [idx, category] : DT_KX_StageList::GetStageTableCategoryList()) {
    auto groups = DT_KX_StageList::GetStageTableGroupList(idx);
    // A stable sort keeps groups with equal order_idx in the order of the table, so repeated calls
    // give the same sequence. That matters because slots are found again by their position in it.
    std::ranges::stable_sort(groups, {}, &GroupRow::order_idx);
    all.insert(all.end(), groups.begin(), groups.end());
  }
  return all;
}

bool IsLocked(const GroupRow& group) {
  const GroupRow* reached = DT_KX_StageList::GetStageTableGroupData_ByStageID(Player().LastStage());
  // The group of the last stage reached is open, and so are those before it: with 3 reached, 3 is
  // open and 4 is locked. If no group is found, 0 stands in and every group from 1 on is locked.
  return (reached ? reached->order_idx : 0) < group.order_idx;
}

bool HoldsCurrentStage(const GroupRow& group) {
  // Stage numbers run on from group to group. If a group had 20 stages, group 2 would end at 40
  // and hold 21 to 40; the lower bound is excluded because 20 belongs to group 1.
  const int last = group.order_idx * kStagesPerGroup, stage = Player().CurrentStage();
  return last - kStagesPerGroup < stage && stage <= last;
}

}  // namespace

void QFStageList::InitializeSlot() {
  // Slots left from an earlier opening are reused.
  if (!stageSlotList.empty()) return;
  for (int idx = 0; const GroupRow* group : GroupsOnMap()) {
    auto* slot = LoadItem<QFStageSlotPref>(E_PrefabName::StageSlotPref, *table);
    if (!slot) continue;
    slot->idx = ++idx;
    slot->Init(IsLocked(*group), *group);
    stageSlotList[idx] = slot;
  }
  table->Reposition();
}

void QFStageList::Init() {
  using enum GameEventType;
  InitializeSlot();
  table->Reposition();
  scrollView->ResetPosition();
  // OnClickBack closes the gate, so it has to be opened again for a map that is shown a second
  // time.
  buttonGate->closed = false;
  Game().SetCurrentUI(E_CurrentUI::StageList, &GetNode(), false);
  RegisterGameEvents({StageNumListOpened, UpdateRepositionStageGroupTable, DestroyStageList, UpdateGold});
  Game().AddBackButtonEvent(ACTION(*this, OnClickBack));
  // Music that is already playing is left alone, as it would otherwise start over.
  if (SoundManager::Instance().curBgmSound != E_BGMSound::BGM_lobby_1) PlaySound(E_BGMSound::BGM_lobby_1);
  // Reused slots may show old locks, because the player can have advanced since they were made.
  RefreshSlot();
  gold.Show(Player().GetGold());
  // Set before the animation starts, and on each opening, because the last closing left the
  // disappearing callback in place.
  animEvent->SetCallback(ACTION(*this, OnFinished_stageListAppear));
  mainAnimator->Restart(AnimState(E_Anim::stagelist_appear));
}

void QFStageList::RefreshSlot() {
  for (int idx = 0; const GroupRow* group : GroupsOnMap())
    if (const auto found = stageSlotList.find(++idx); found != stageSlotList.end())
      found->second->RefreshStageSlot(IsLocked(*group), HoldsCurrentStage(*group));
}

void QFStageList::DestroyUI() {
  SendGameEvent(GameEventType::CloseStageSlotWithOut, -1);
  // Undoes the registration made in Init; otherwise the back button would still call a hidden map.
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickBack));
  SetActive(false);
}

void QFStageList::HandleGameEvent(GameEvent& ge) {
  switch (ge.eventType) {
    case GameEventType::UpdateRepositionStageGroupTable:
      // Comes before any scrolling, since the targets are computed from where the slots now stand.
      table->Reposition();
      // The event carries a bool first and, only when that is false, the number of the slot to
      // bring to the top. Senders have to write them in this order.
      if (const bool repositionOnly = ge.ReadBool(); repositionOnly)
        scrollView->SpringTo(scrollView->PositionWithinEnds());
      else
        BringToTop(ge.ReadInt());
      return;
    case GameEventType::UpdateGold: return gold.Show(Player().GetGold());
    case GameEventType::StageNumListOpened:
    case GameEventType::DestroyStageList: return DestroyUI();
    default: return;
  }
}

void QFStageList::BringToTop(int idx) {
  const auto found = stageSlotList.find(idx);
  if (found == stageSlotList.end()) return;
  // The map opens already on the player's place; only later choices scroll there.
  if (mainAnimator->CurrentState() == kIdleState)
    uICenterOnChild->TopOn(*found->second);
  else
    scrollView->MoveTo(scrollView->PositionShowing(*found->second, Pivot::Top));
}

void QFStageList::OnFinished_stageListAppear() {
  // Idle is entered before the event goes out, because BringToTop takes that state as the sign
  // that it may scroll visibly.
  mainAnimator->Play(kIdleState);
  SendGameEvent(GameEventType::RefreshStageList);
}

void QFStageList::OnClickBack() {
  // Blocks further taps while the animation plays, so that leaving cannot be started twice from
  // the buttons.
  buttonGate->closed = true;
  animEvent->SetCallback(ACTION(*this, OnFinished_stageListdisappearAnim));
  mainAnimator->Play(kDisappearState);
}

void QFStageList::OnFinished_stageListdisappearAnim() {
  // Set before the lobby is loaded, so that it is already in place when the lobby opens.
  Logic().InLobbyOpenType = LogicManager::LobbyOpenType::StageList;
  LoadScreen(E_ScenePrefab::QF_3000_0_Lobby);
  SendGameEvent(GameEventType::EnterInit);
  DestroyUI();
}

void QFStageList::OnClickOption() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4009_0_Popup_Settings);
}

void QFStageList::OnClickGold() {
  PlayClick();
  // Gold that changes while the shop is open reaches the counter through UpdateGold, registered in
  // Init.
  OpenShop();
}

void QFStageList::OnClickPassport() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4007_0_Popup_AlienList);
}

void QFStageList::OnClickStageTuto() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4026_0_Popup_StageTuto);
}

}  // namespace palvoro
