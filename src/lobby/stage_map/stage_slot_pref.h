// A group of stages on the map. A tap opens it in place; its stage buttons exist only while it is open.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/tables/stage_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"

namespace palvoro {

inline constexpr int kStagesPerGroup = 10;

class QFStageSlotPref : public GameEventHandler {
 public:
  int idx = 0;  // its place on the map, from 1
  Handle<Label> nameLabel;
  Handle<Label> stageLb;
  Handle<Sprite> flagSprite;
  Handle<Sprite> badgeSprite;  // the stamp of a group that has been left behind
  Handle<Node> starPointObj;
  Handle<Label> starPointLb;
  Handle<Node> btnSprite;
  Handle<Node> openSprite;
  Handle<Node> blockObjSet;
  Handle<Node> blockObjCloseSprite;
  Handle<Node> blockObjOpenSprite;
  Handle<Sprite> backGroundBg;  // hangs from the header, and holds the table
  Handle<GridLayout> table;

  void Init(bool isLock, const GroupRow& group);
  // The selected group opens.
  void RefreshStageSlot(bool isLock, bool isSelected);
  void OnClick_Slot();
  // Shows a number of stars, out of all that the group has to give.
  void SetComboPointLb(int stars);

  void HandleGameEvent(GameEvent& ge) override;

 private:
  void SlotOpen();
  void SlotClose();
  void ShowOpen(bool open);
  // Stars are added up only once the group has scrolled into sight.
  Routine StarPointGetter();
  const CustomList<StageRow>& Stages() const { return DT_KX_StageList::GetStageTableStageInfoList(groupIdx); }

  int groupIdx = 0;
  bool isScrollOpen = false;
  bool selectGroup = false;
};

void BuildGroupSlot(Node& root);

}  // namespace palvoro
