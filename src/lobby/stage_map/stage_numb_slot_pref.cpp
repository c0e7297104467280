/*
 * Turns a stage's id into the look of its button, and a tap into the start of that stage. Init
 * finds the table row, compares it with the player's last stage to settle whether the button is
 * locked or selected, and colours and switches the parts to match. InitIcons then picks the signs.
 * Both it and the tap rely on the row kept in stageInfoData.
 */
#include "lobby/stage_map/stage_numb_slot_pref.h"

#include "core/events/game_event_subject.h"
#include "core/game_log.h"
#include "core/sound/play_sound.h"
#include "kit/text.h"
#include "lobby/lobby/lobby.h"
#include "player/user_data_manager.h"
#include "puzzle/logic/logic_manager.h"

namespace palvoro {
namespace {

constexpr Color kHighlight = Color::Rgb(0xFBFAF1);
constexpr float kDimmed = 0.55f;
constexpr float kLockedTextAlpha = 0.75f;

}  // namespace

void QFStageNumbSlotPref::Init(int inStageID) {
  const StageRow* stage = DT_KX_StageList::GetStageTableStageInfoData(inStageID);
  if (!stage) return QFLogError("스테이지에 대한 테이블 정보가 없습니다.");
  if (!DT_KX_StageList::GetStageTableGroupData_ByStageID(inStageID))
    return QFLogError("스테이지를 포함하고 있는 그룹 테이블 정보가 없습니다.");
  // Set once both lookups have succeeded, so a button without data ignores taps. IsSelectStage and
  // InitIcons read it, so it has to come before them.
  stageInfoData = stage;

  const StageRow* reached = DT_KX_StageList::GetStageTableStageInfoData(Player().LastStage());
  // Goes by order, not id: if the last stage is 12th, the 13th is locked and the 12th is open and
  // selected. Without a row for the last stage, nothing is locked.
  const bool locked = reached && reached->order_idx < stage->order_idx;
  const bool selected = IsSelectStage();
  const bool odd = stage->order_idx % 2 == 1;
  const Color parity = odd ? Logic().GetSlotColorByTheme() : Logic().GetBgColorByTheme();
  lockBgSprite->color = parity.WithAlpha(lockBgSprite->color.a);
  bgImg->color = selected ? kHighlight : parity;
  bgImg->SetActive(!locked);

  nameLabel->SetText(std::to_string(stage->order_idx));
  stageNameLb->SetCaption(stage->question);
  // The odd stages' discs and the locked plates are too pale for white.
  nameLabel->color = odd ? kit::kInk : kWhite;
  if (locked) stageNameLb->color = kit::kInk.WithAlpha(kLockedTextAlpha);
  selectObj->SetActive(selected);
  if (selected) {
    // Comes after the parity and lock colours because it overrides them.
    for (Label* label : {nameLabel, stageNameLb}) label->color = Logic().GetUIColorByTheme();
    charSprite->SetPicture(Player().LastStage() % 2 == 1 ? "Thumb_Stage_Devoz" : "Thumb_Stage_Zuzuvu");
  }
  InitIcons(locked);

  button->hover = button->pressed = button->disabled = selected ? kWhite : parity;
  button->SetEnabled(!locked);
  const int stars = !locked && Player().IsClearStage(inStageID) ? Player().GetStageStar(inStageID) : 0;
  // With 2 stars, indexes 0 and 1 light up and 2 stays dark.
  for (int i = 0; Node * star : starIcons) star->SetActive(i++ < stars);
}

void QFStageNumbSlotPref::InitIcons(bool isLock) {
  const StageRow& stage = *stageInfoData;
  const bool missionsOpen = !isLock && !Player().IsMissionClear(stage.idx);
  bool missionShown = false;
  for (size_t i = 0; i < signs.size(); ++i) {
    const StageSign& sign = kStageSigns[i];
    // The story has no numeric field, so its text is compared with "0", which stands for none.
    const bool has = sign.field ? stage.*sign.field > 0 : stage.answer_hint != "0";
    signs[i]->SetActive(has && (!sign.isMission || missionsOpen));
    signs[i]->alpha = sign.isMission && !IsSelectStage() ? kDimmed : 1;
    missionShown |= sign.isMission && signs[i]->ActiveSelf();
  }
  lockBgObj->SetActive(isLock);
  starForAlpha->alpha = isLock ? kDimmed : 1;
  // The play sign fills in where an open stage shows no mission, be it for want of one or because
  // its missions are cleared.
  clearIcon->SetActive(!isLock && !missionShown);
}

bool QFStageNumbSlotPref::IsSelectStage() const {
  return stageInfoData && stageInfoData->idx == Player().LastStage();
}

void QFStageNumbSlotPref::OnClickBtn() {
  if (!stageInfoData) return;
  PlayClick();
  // The mode and the way in are set before the play screen and its event, so that code reading
  // them there finds this stage's values.
  Logic().setDailyPuzzle(false);
  Logic().InGameOpenType = LogicManager::MainGameOpenType::StageList;
  ShowPlayScreen();
  SendGameEvent(GameEventType::MainGameEnterInit, stageInfoData->idx, false);
  SendGameEvent(GameEventType::DestroyStageList);
}

}  // namespace palvoro
