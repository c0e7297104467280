/*
 * Runs the screen of a single group's stages. Init takes over the back button, stacks the panels,
 * fills the header and loads a button per stage. OnClickClose brings the map back before unloading
 * the screen, whereas the GameSceneOpened event unloads it without the map.
 */
#include "lobby/stage_map/stage_numb.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/play_sound.h"
#include "lobby/stage_map/stage_list.h"
#include "lobby/stage_map/stage_numb_slot_pref.h"
#include "player/user_data_manager.h"
#include "services/store/open_shop.h"

namespace palvoro {

void QFStageNumb::Init(int inRenderQueue, const GroupRow& group) {
  RegisterGameEvent(GameEventType::GameSceneOpened);
  // DestroyUI removes this same action; the two must match, or the back button would keep calling
  // a screen that is gone.
  Game().AddBackButtonEvent(ACTION(*this, OnClickClose));
  SendGameEvent(GameEventType::StageNumListOpened);
  Game().SetCurrentUI(E_CurrentUI::StageList, &GetNode(), false);
  SetPanel(inRenderQueue + 16, *mainPanel);
  SetPanel(inRenderQueue + 20, *scrollView->panel);
  SetPanel(inRenderQueue + 22, *topPanel);
  groupNameLb->SetCaption(group.caption_group);
  gold.Show(Player().GetGold());
  for (const StageRow* stage : DT_KX_StageList::GetStageTableStageInfoList(group.idx))
    if (auto* button = LoadItem<QFStageNumbSlotPref>(E_PrefabName::StageNumbSlotPref, *table))
      button->Init(stage->idx);
  // Waits until the buttons exist, since the layout places what it finds; the scroll position is
  // reset on the finished grid.
  table->Reposition();
  scrollView->ResetPosition();
}

void QFStageNumb::DestroyUI() {
  Game().RemoveBackButtonEvent(ACTION(*this, OnClickClose));
  UnloadObject(*this);
}

void QFStageNumb::OnClickClose() {
  PlayClick();
  if (auto* map = LoadScreen<QFStageList>(E_ScenePrefab::QF_3001_3_StageList)) map->Init();
  DestroyUI();
}

void QFStageNumb::OnClickOption() {
  PlayClick();
  LoadPopup(E_PopupPrefab::QF_4009_0_Popup_Settings);
}

void QFStageNumb::OnClickGold() {
  PlayClick();
  OpenShop();
}

}  // namespace palvoro
