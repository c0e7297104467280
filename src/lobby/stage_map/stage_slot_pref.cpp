/*
 * Runs one group of the map: a header with its stars, and a tray whose stage buttons are loaded on
 * opening and unloaded on closing. A tap goes by isScrollOpen. Before opening, a slot sends its
 * idx in CloseStageSlotWithOut, and an open slot with another idx closes on hearing it. The class
 * never sets idx itself, so its owner must do so before RefreshStageSlot.
 */
#include "lobby/stage_map/stage_slot_pref.h"

#include "core/loading/load_manager.h"
#include "core/sound/play_sound.h"
#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "lobby/stage_map/stage_numb_slot_pref.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

// Where the tray of an open group ends. The selected group's is the roomier.
constexpr Vec2 kTrayFoot{3, -675};
// The extra 30 is shared by five rows, 6 to each.
constexpr Vec2 kSelectedTrayFoot{3, -705};
constexpr float kFirstRowTop = -66;
constexpr float kTrayRim = 12;
constexpr int kRows = kStagesPerGroup / 2;
constexpr int kStarsPerGroup = 3 * kStagesPerGroup;

}  // namespace

void QFStageSlotPref::Init(bool isLock, const GroupRow& group) {
  RegisterGameEvent(GameEventType::CloseStageSlotWithOut);
  groupIdx = group.idx;
  // The third group ends at 30 and so reads "21 - 30".
  const int last = group.order_idx * kStagesPerGroup;
  nameLabel->SetCaption(group.caption_group);
  stageLb->SetText(fmt::format("{} - {}", last - kStagesPerGroup + 1, last));
  flagSprite->SetPicture(group.group_icon);
  badgeSprite->SetPicture(ReplaceAll(group.group_icon, "flag_", "stamp_"));
  ShowOpen(false);
  RefreshStageSlot(isLock, false);
}

void QFStageSlotPref::RefreshStageSlot(bool isLock, bool isSelected) {
  selectGroup = isSelected;
  blockObjSet->SetActive(isLock);
  btnSprite->SetActive(!isLock);
  // The second group gets its stamp from last stage 21 on; at 20 the player is still in it.
  badgeSprite->SetEnabled(idx * kStagesPerGroup < Player().LastStage());
  starPointObj->SetActive(!isLock);
  // Ends a count still waiting from an earlier refresh, which could otherwise write its stars over
  // a newer state.
  StopAllRoutines();
  if (!isLock) StartRoutine(StarPointGetter());
  // The tap handler toggles, so the slot must be closed here for this to open it.
  if (isSelected) OnClick_Slot();
}

Routine QFStageSlotPref::StarPointGetter() {
  starPointLb->SetText(fmt::format("{}/{}", "??", kStarsPerGroup));
  const auto inSight = [this] {
    const float y = Screen::WorldToViewport(GetNode().WorldPosition()).y;
    return y >= 0 && y <= 1;
  };
  while (!inSight()) co_await NextFrame();
  int stars = 0;
  for (const StageRow* stage : Stages()) stars += Player().GetStageStar(stage->idx);
  SetComboPointLb(stars);
}

void QFStageSlotPref::SetComboPointLb(int stars) {
  starPointLb->SetText(fmt::format("{}/{}", stars, kStarsPerGroup));
}

void QFStageSlotPref::OnClick_Slot() {
  PlayClick();
  // A group without stages stays shut. The lock is not asked about: locked groups open too.
  if (Stages().empty()) return;
  if (isScrollOpen) {
    SlotClose();
    SendGameEvent(GameEventType::UpdateRepositionStageGroupTable, true, 0);
  } else {
    // Others close first, and the map is told to reposition last, when the heights have changed.
    SendGameEvent(GameEventType::CloseStageSlotWithOut, idx);
    SlotOpen();
    SendGameEvent(GameEventType::UpdateRepositionStageGroupTable, false, idx);
  }
}

void QFStageSlotPref::HandleGameEvent(GameEvent& ge) {
  if (isScrollOpen && ge.ReadInt() != idx) SlotClose();
}

void QFStageSlotPref::SlotOpen() {
  const Vec2 foot = selectGroup ? kSelectedTrayFoot : kTrayFoot;
  backGroundBg->GetNode().position = foot;
  backGroundBg->size.y = -foot.y;
  // The rows share what lies between the first row's top and the rim: (-66 + 675 - 12) / 5 =
  // 119.4, or 125.4 in the selected group. The table is then placed by the centre of its first
  // row, hence the half cell.
  table->cell.y = (kFirstRowTop - foot.y - kTrayRim) / kRows;
  table->GetNode().position = {foot.x, kFirstRowTop - table->cell.y / 2};
  for (const StageRow* stage : Stages())
    if (auto* button = LoadItem<QFStageNumbSlotPref>(E_PrefabName::StageNumbSlotPref, *table))
      button->Init(stage->idx);
  table->Reposition();
  ShowOpen(true);
}

void QFStageSlotPref::SlotClose() {
  for (Node* button : table->GetNode().Children()) UnloadObject(button);
  ShowOpen(false);
}

void QFStageSlotPref::ShowOpen(bool open) {
  isScrollOpen = open;
  backGroundBg->SetActive(open);
  openSprite->SetActive(open);
  blockObjOpenSprite->SetActive(open);
  blockObjCloseSprite->SetActive(!open);
}

}  // namespace palvoro
